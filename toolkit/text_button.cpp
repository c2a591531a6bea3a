// TextButton: a label in a box sized to the label.
#include "toolkit/text_button.h"

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

void Resize(TextButton* b) {
  b->boxW = static_cast<int16_t>(gfx::TextWidth(b->label.c_str()) + 2 * b->margin);
  b->boxH = static_cast<int16_t>(gfx::TextHeight(b->label.c_str()) + 2 * b->margin);
  b->w = static_cast<int16_t>(b->boxW + 2 * b->bw);
  b->h = static_cast<int16_t>(b->boxH + 2 * b->bw);
}

// The text box in a face colour with the label in an ink colour.
void DrawBox(const TextButton* b, int face, int ink) {
  const int inner = b->bw + b->margin;
  DrawFaceAndLabel(b->x + b->bw, b->y + b->bw, b->boxW, b->boxH, face, ink, b->label, b->x + inner,
                   b->y + inner);
}

Answer Create(const char* name, const Args& args) {
  auto* b = NewInstance<TextButton>(name);
  b->x = args.Word(0);
  b->y = args.Word(1);
  b->label = args.Text(2) != nullptr ? args.Text(2) : "";
  const ColorScheme& scheme = SchemeArg(args, 3);
  b->action = args.Action(4);
  b->bg = scheme.textBg;
  b->fg = scheme.textFg;
  b->bc = scheme.textBc;
  b->pattern = scheme.textPattern;
  b->bw = 1;
  b->margin = TextMargin();
  Resize(b);
  return Answer(b);
}

Answer Clone(const TextButton* original, const Args& args) {
  auto* b = new TextButton(*original);
  b->y = static_cast<int16_t>(original->y + original->h - 1);
  b->label = args.Text(0) != nullptr ? args.Text(0) : "";
  return Answer(b);
}

void Show(const TextButton* b) {
  HiddenMouse hidden;
  SolidBox(b->x, b->y, b->w, b->h, b->bc);
  DrawBox(b, b->bg, b->fg);
}

int16_t Act(TextButton* b) {
  ConsumeInputEvent();
  {
    HiddenMouse hidden;
    DrawBox(b, b->fg, b->bg);
  }
  const int16_t answer = b->action != nullptr ? b->action() : 0;
  HiddenMouse hidden;
  DrawBox(b, b->bg, b->fg);
  return answer;
}

}  // namespace

Answer TextButtonProc(std::string_view message, Target target, const Args& args) {
  if (message == "CREATE") return Create(target.name(), args);
  auto* b = target.As<TextButton>();
  if (message == "CLONE") return Clone(b, args);
  if (message == "SHOW") {
    Show(b);
    return 0;
  }
  if (message == "ACTIVE?") return ClickInside(b->x, b->y, b->w, b->h) ? 1 : 0;
  if (message == "ACT") return Act(b);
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
  return 0;
}

}  // namespace qlt
