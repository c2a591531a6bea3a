// The selectors' gap and their wait for a press.
#include "options/selector_layout.h"

#include "core/handles.h"
#include "core/input_state.h"
#include "platform/graphics.h"

namespace qlt {

int16_t SelectorGap() { return gfx::GetMaxY() < 200 ? 1 : 2; }

void WaitForNextPress() {
  const Handle input = GetHandle("action");
  const auto* state = input.As<const InputState>();
  for (;;) {
    input.Send(msg::kReset);
    input.Send(msg::kAct);
    if (state->kind == kMousePress) return;
  }
}

}  // namespace qlt
