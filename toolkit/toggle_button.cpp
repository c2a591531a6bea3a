// ToggleButton: a two-state TextButton that shows its new state before its action runs.
#include "toolkit/toggle_button.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

Answer Create(const char* name, const Args& args) {
  const ColorScheme& scheme = SchemeArg(args, 4);
  auto* b = NewLabelBox<ToggleButton>(name, args, scheme);
  b->state = args.Word(3);
  b->action = args.Action(5);
  // The colours are copied by value, so Show needs no scheme later.
  b->onColour = scheme.onColour;
  b->offColour = scheme.offColour;
  b->onTextColour = scheme.onTextColour;
  b->offTextColour = scheme.offTextColour;
  return Answer(b);
}

void Show(const ToggleButton* b) {
  // Only 1 counts as on; any other value is drawn in the off colours.
  const bool on = b->state == 1;
  ShowLabelBox(b, on ? b->onColour : b->offColour, on ? b->onTextColour : b->offTextColour);
}

int16_t Act(ToggleButton* b) {
  ConsumeInputEvent();
  // The flip relies on state being 0 or 1; a 2 would become -1.
  b->state = static_cast<int16_t>(1 - b->state);
  Show(b);
  return b->action != nullptr ? b->action() : 0;
}

}  // namespace

Answer ToggleButtonProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<ToggleButton>();
  if (message == msg::kClone) return CloneBelow(b, args);
  if (message == msg::kShow) {
    Show(b);
    return 0;
  }
  if (message == msg::kAct) return Act(b);
  // "SET" and "RESET" neither consume input nor run the action, so code can change the state
  // without the effects of a click. Testing the old state first avoids a redraw when nothing
  // changes.
  if (message == msg::kSet) {
    if (b->state == 0) {
      b->state = 1;
      Show(b);
    }
    return 0;
  }
  if (message == msg::kReset) {
    if (b->state == 1) {
      b->state = 0;
      Show(b);
    }
    return 0;
  }
  return LabelButtonProc(message, target, args);
}

}  // namespace qlt
