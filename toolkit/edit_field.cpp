// EditField: one line the user types into through LineEdit.
#include "toolkit/edit_field.h"

#include <algorithm>

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/line_edit.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Space between the border and the text.
constexpr int kGap = 2;

// At most maxLen characters of the text, NUL-terminated.
void CopyText(EditField* f, const char* text) {
  std::fill(f->buffer.begin(), f->buffer.end(), '\0');
  for (int i = 0; text != nullptr && i < f->maxLen && text[i] != '\0'; ++i) {
    f->buffer[static_cast<size_t>(i)] = text[i];
  }
}

void SetFill(const EditField* f) {
  if (f->pattern != nullptr) {
    gfx::SetFillPattern(f->pattern, f->bg);
  } else {
    gfx::SetFillSolid(f->bg);
  }
}

Answer Create(const char* name, const Args& args) {
  auto* f = NewElement<EditField>(name, args);
  const char* text = args.Text(2);
  f->maxLen = args.Word(3) < 0 ? 0 : args.Word(3);
  const ColorScheme& scheme = SchemeArg(args, 4);
  f->action = args.Action(5);
  TakeTextColours(f, scheme);
  f->bw = 1;
  f->buffer.assign(static_cast<size_t>(f->maxLen) + 1, '\0');
  CopyText(f, text);
  f->boxW = static_cast<int16_t>(gfx::TextWidth("X") * f->maxLen + 2 * kGap);
  f->boxH = static_cast<int16_t>(gfx::TextHeight(f->text()) + 2 * kGap);
  f->w = static_cast<int16_t>(f->boxW + 2 * f->bw);
  f->h = static_cast<int16_t>(f->boxH + 2 * f->bw);
  return Answer(f);
}

// The border reaches (x + w, y + h), one pixel beyond the object on the right and below.
void Show(const EditField* f) {
  HiddenMouse hidden;
  gfx::SetFillSolid(f->bc);
  gfx::Bar(f->x, f->y, f->x + f->w, f->y + f->h);
  SetFill(f);
  gfx::Bar(f->x + f->bw, f->y + f->bw, f->x + f->bw + f->boxW, f->y + f->bw + f->boxH);
  gfx::SetColor(f->fg);
  gfx::OutTextXY(f->x + f->bw + kGap, f->y + f->bw + kGap, f->text());
}

int16_t Act(EditField* f) {
  gfx::SetColor(f->fg);
  SetFill(f);
  const int16_t edited = LineEdit(f->buffer.data(), static_cast<int16_t>(f->x + f->bw + kGap),
                                  static_cast<int16_t>(f->y + f->bw + kGap), f->maxLen);
  return f->action != nullptr ? f->action() : edited;
}

}  // namespace

Answer EditFieldProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* f = target.As<EditField>();
  if (message == msg::kShow) {
    Show(f);
    return 0;
  }
  if (message == msg::kAct) return Act(f);
  if (message == msg::kUpdate) {
    CopyText(f, args.Text(0));
    return 0;
  }
  if (SetPlace(message, f, args)) return 0;   // "new x", "new y"
  if (SetColour(message, f, args)) return 0;  // "new fg", "new bg", "new bc"
  return ElementProc(message, target, args);
}

}  // namespace qlt
