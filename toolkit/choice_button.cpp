// ChoiceButton: a ChoiceButton whose action receives an argument, with explicit on and off looks.
#include "toolkit/choice_button.h"

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

void Resize(ChoiceButton* b) {
  b->boxW = static_cast<int16_t>(gfx::TextWidth(b->label.c_str()) + 2 * b->margin);
  b->boxH = static_cast<int16_t>(gfx::TextHeight(b->label.c_str()) + 2 * b->margin);
  b->w = static_cast<int16_t>(b->boxW + 2 * b->bw);
  b->h = static_cast<int16_t>(b->boxH + 2 * b->bw);
}

// The text box in a face colour with the label in an ink colour.
void DrawBox(const ChoiceButton* b, int face, int ink) {
  const int inner = b->bw + b->margin;
  DrawFaceAndLabel(b->x + b->bw, b->y + b->bw, b->boxW, b->boxH, face, ink, b->label, b->x + inner,
                   b->y + inner);
}

Answer Create(const char* name, const Args& args) {
  auto* b = NewInstance<ChoiceButton>(name);
  b->x = args.Word(0);
  b->y = args.Word(1);
  b->label = args.Text(2) != nullptr ? args.Text(2) : "";
  const ColorScheme& scheme = SchemeArg(args, 3);
  b->action = args.ChoiceAction(4);
  b->bg = scheme.textBg;
  b->fg = scheme.textFg;
  b->bc = scheme.textBc;
  b->pattern = scheme.textPattern;
  b->bw = 1;
  b->margin = TextMargin();
  Resize(b);
  return Answer(b);
}

Answer Clone(const ChoiceButton* original, const Args& args) {
  auto* b = new ChoiceButton(*original);
  b->y = static_cast<int16_t>(original->y + original->h - 1);
  b->label = args.Text(0) != nullptr ? args.Text(0) : "";
  return Answer(b);
}

void Show(const ChoiceButton* b) {
  HiddenMouse hidden;
  SolidBox(b->x, b->y, b->w, b->h, b->bc);
  DrawBox(b, b->bg, b->fg);
}

void ShowOn(const ChoiceButton* b) {
  HiddenMouse hidden;
  DrawBox(b, b->fg, b->bg);
}

void ShowOff(const ChoiceButton* b) {
  HiddenMouse hidden;
  DrawBox(b, b->bg, b->fg);
}

// "show on" while the action runs with the argument, "show off" after it.
int16_t Act(ChoiceButton* b, int16_t argument) {
  ConsumeInputEvent();
  ShowOn(b);
  const int16_t answer = b->action != nullptr ? b->action(argument) : 0;
  ShowOff(b);
  return answer;
}

}  // namespace

Answer ChoiceButtonProc(std::string_view message, Target target, const Args& args) {
  if (message == "CREATE") return Create(target.name(), args);
  auto* b = target.As<ChoiceButton>();
  if (message == "CLONE") return Clone(b, args);
  if (message == "SHOW") {
    Show(b);
    return 0;
  }
  if (message == "ACTIVE?") return ClickInside(b->x, b->y, b->w, b->h) ? 1 : 0;
  if (message == "ACT") return Act(b, args.Word(0));
  if (message == "REFRESH") {
    Resize(b);
    return 0;
  }
  if (message == "DESTROY") {
    delete b;
    return 0;
  }
  if (message == "show inact") {
    Hatch(b->x, b->y, b->w, b->h, b->bw, b->bg);
    return 0;
  }
  if (message == "new x") {
    b->x = args.Word(0);
    return 0;
  }
  if (message == "new y") {
    b->y = args.Word(0);
    return 0;
  }
  if (message == "new bw") {
    b->bw = args.Word(0);
    Resize(b);
    return 0;
  }
  if (message == "new fg") {
    b->fg = args.Word(0);
    return 0;
  }
  if (message == "new bg") {
    b->bg = args.Word(0);
    return 0;
  }
  if (message == "new bc") {
    b->bc = args.Word(0);
    return 0;
  }
  if (message == "show on") {
    ShowOn(b);
    return 0;
  }
  if (message == "show off") {
    ShowOff(b);
    return 0;
  }
  return 0;
}

}  // namespace qlt
