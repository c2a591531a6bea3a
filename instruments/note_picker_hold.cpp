// The held-button wait.
#include "instruments/note_picker_hold.h"

#include "core/clock.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {
constexpr int16_t kEitherButton = 2;
}  // namespace

bool StillHeldAfter(int16_t limit_cs) {
  const double start = ClockNow();
  for (;;) {
    // Each status read is an input poll: it yields while the button stays down.
    if (MouseButtonDown(kEitherButton) == 0) return false;
    if (ElapsedSince(start) >= limit_cs) return true;
  }
}

}  // namespace qlt
