// The waits for the mouse button's release.
#include "instruments/button_release.h"

#include "core/handles.h"
#include "toolkit/mouse.h"

namespace qlt {

void WaitForButtonRelease() {
  const Handle input = GetHandle("action");
  if (!input) {
    WaitForMouseRelease();
    return;
  }
  // Each ask is a poll of the mouse driver, which yields while nothing changes.
  while (input.Send(msg::kButtonDown).value() != 0) {}
}

void WaitForMouseRelease() {
  while (MouseButtonDown(2) != 0) {}
}

}  // namespace qlt
