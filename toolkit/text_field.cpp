// TextField: one line of replaceable text in a box sized like a TextButton's.
#include "toolkit/text_field.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// The outer size follows the text box; the text box keeps the size of the creation text.
void Refresh(TextField* f) {
  f->h = static_cast<int16_t>(f->boxH + 2 * f->bw);
  f->w = static_cast<int16_t>(f->boxW + 2 * f->bw);
}

Answer Create(const char* name, const Args& args) {
  auto* f = NewElement<TextField>(name, args);
  f->text = TextArg(args, 2);
  const ColorScheme& scheme = SchemeArg(args, 3);
  f->action = args.Action(4);
  TakeTextColours(f, scheme);
  f->bw = 1;
  f->margin = TextMargin();
  SizeTextBox(f, f->text);
  Refresh(f);
  return Answer(f);
}

void Show(const TextField* f) {
  HiddenMouse hidden;
  SolidBox(f->x, f->y, f->w, f->h, f->bc);
  FillInset(f->x + f->bw, f->y + f->bw, f->boxW, f->boxH, 0, f->bg, f->pattern);
  DrawLabel(f->x + f->bw + f->margin, f->y + f->bw + f->margin, f->text, f->fg);
}

}  // namespace

Answer TextFieldProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* f = target.As<TextField>();
  if (message == msg::kShow) {
    Show(f);
    return 0;
  }
  if (message == msg::kUpdate) {
    f->text = TextArg(args, 0);
    return 0;
  }
  if (message == msg::kRefresh) {
    Refresh(f);
    return 0;
  }
  if (message == msg::kAct) {
    ConsumeInputEvent();
    return f->action != nullptr ? f->action() : 0;
  }
  if (SetPlace(message, f, args)) return 0;  // "new x", "new y"
  if (message == msg::kNewBw) {
    f->bw = args.Word(0);
    Refresh(f);
    return 0;
  }
  if (SetColour(message, f, args)) return 0;  // "new fg", "new bg", "new bc"
  return ElementProc(message, target, args);
}

}  // namespace qlt
