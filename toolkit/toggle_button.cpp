// ToggleButton: a two-state TextButton that shows its new state before its action runs.
#include "toolkit/toggle_button.h"

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

void Resize(ToggleButton* b) {
  b->boxW = static_cast<int16_t>(gfx::TextWidth(b->label.c_str()) + 2 * b->margin);
  b->boxH = static_cast<int16_t>(gfx::TextHeight(b->label.c_str()) + 2 * b->margin);
  b->w = static_cast<int16_t>(b->boxW + 2 * b->bw);
  b->h = static_cast<int16_t>(b->boxH + 2 * b->bw);
}

Answer Create(const char* name, const Args& args) {
  auto* b = NewInstance<ToggleButton>(name);
  b->x = args.Word(0);
  b->y = args.Word(1);
  b->label = args.Text(2) != nullptr ? args.Text(2) : "";
  b->state = args.Word(3);
  const ColorScheme& scheme = SchemeArg(args, 4);
  b->action = args.Action(5);
  b->onColour = scheme.onColour;
  b->offColour = scheme.offColour;
  b->onTextColour = scheme.onTextColour;
  b->offTextColour = scheme.offTextColour;
  b->pattern = scheme.textPattern;
  b->bc = scheme.textBc;
  b->bw = 1;
  b->margin = TextMargin();
  Resize(b);
  return Answer(b);
}

Answer Clone(const ToggleButton* original, const Args& args) {
  auto* b = new ToggleButton(*original);
  b->y = static_cast<int16_t>(original->y + original->h - 1);
  b->label = args.Text(0) != nullptr ? args.Text(0) : "";
  return Answer(b);
}

void Show(const ToggleButton* b) {
  HiddenMouse hidden;
  const bool on = b->state == 1;
  const int inner = b->bw + b->margin;
  SolidBox(b->x, b->y, b->w, b->h, b->bc);
  DrawFaceAndLabel(b->x + b->bw, b->y + b->bw, b->boxW, b->boxH, on ? b->onColour : b->offColour,
                   on ? b->onTextColour : b->offTextColour, b->label, b->x + inner, b->y + inner);
}

int16_t Act(ToggleButton* b) {
  ConsumeInputEvent();
  b->state = static_cast<int16_t>(1 - b->state);
  Show(b);
  return b->action != nullptr ? b->action() : 0;
}

}  // namespace

Answer ToggleButtonProc(std::string_view message, Target target, const Args& args) {
  if (message == "CREATE") return Create(target.name(), args);
  auto* b = target.As<ToggleButton>();
  if (message == "CLONE") return Clone(b, args);
  if (message == "SHOW") {
    Show(b);
    return 0;
  }
  if (message == "ACTIVE?") return ClickInside(b->x, b->y, b->w, b->h) ? 1 : 0;
  if (message == "ACT") return Act(b);
  if (message == "SET") {
    if (b->state == 0) {
      b->state = 1;
      Show(b);
    }
    return 0;
  }
  if (message == "RESET") {
    if (b->state == 1) {
      b->state = 0;
      Show(b);
    }
    return 0;
  }
  if (message == "REFRESH") {
    Resize(b);
    return 0;
  }
  if (message == "DESTROY") {
    delete b;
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
  return 0;
}

}  // namespace qlt
