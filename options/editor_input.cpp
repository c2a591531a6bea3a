// The editors' wait for the next left press.
#include "options/editor_input.h"

#include "core/handles.h"
#include "core/input_state.h"

namespace qlt {

// Looks at and consumes the single event held by the "action" object, so that an editor's loop can
// wait for a fresh left press.
bool HeldLeftPress() {
  const Handle input = GetHandle("action");
  if (!input) return false;
  const auto* state = input.As<const InputState>();
  return state->kind == kMousePress && state->value == 0;
}

void TakeHeldPress() {
  if (const Handle input = GetHandle("action")) input.Send(msg::kReset);
}

void NextLeftPress(bool handled) {
  const Handle input = GetHandle("action");
  // Without an input object the wait returns at once, with no press held.
  if (!input) return;
  if (!handled) input.Send(msg::kReset);
  for (;;) {
    input.Send(msg::kAct);
    if (HeldLeftPress()) return;
    input.Send(msg::kReset);
  }
}

}  // namespace qlt
