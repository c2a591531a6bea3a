// ChoiceButton: a button like TextButton whose action receives an argument, with explicit on
// and off looks.
#include "toolkit/choice_button.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

Answer Create(const char* name, const Args& args) {
  auto* b = NewLabelButton<ChoiceButton>(name, args);
  b->choiceAction = args.ChoiceAction(4);
  return Answer(b);
}

void ShowOn(const ChoiceButton* b) {
  HiddenMouse hidden;
  DrawLabelBox(b, b->fg, b->bg);
}

void ShowOff(const ChoiceButton* b) {
  HiddenMouse hidden;
  DrawLabelBox(b, b->bg, b->fg);
}

// The "show on" look while the action runs with the argument, "show off" after it.
int16_t Act(ChoiceButton* b, int16_t argument) {
  return ActPressedWith(
      b, [b](int face, int ink) { DrawLabelBox(b, face, ink); }, b->choiceAction, argument);
}

}  // namespace

Answer ChoiceButtonProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<ChoiceButton>();
  if (message == msg::kClone) return CloneBelow(b, args);
  if (message == msg::kAct) return Act(b, args.Word(0));
  if (message == msg::kShowOn) {
    ShowOn(b);
    return 0;
  }
  if (message == msg::kShowOff) {
    ShowOff(b);
    return 0;
  }
  return TextButtonProc(message, target, args);
}

}  // namespace qlt
