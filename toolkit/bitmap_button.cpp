// BitmapButton: a framed button showing a one-bit picture, inverted while its action runs.
#include "toolkit/bitmap_button.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

Answer Create(const char* name, const Args& args) {
  auto* b = NewElement<BitmapButton>(name, args);
  b->bitmap = args.Reference<const uint8_t>(2);
  b->bmW = args.Word(3);
  b->bmH = args.Word(4);
  const ColorScheme& scheme = SchemeArg(args, 5);
  b->action = args.Action(6);
  TakeButtonColours(b, scheme);
  b->bw = 1;
  b->w = static_cast<int16_t>(b->bmW + 2 * b->bw);
  b->h = static_cast<int16_t>(b->bmH + 2 * b->bw);
  return Answer(b);
}

void DrawPicture(const BitmapButton* b, int ink, int ground) {
  if (b->bitmap == nullptr) return;
  DrawBitmap(b->x + b->bw, b->y + b->bw, b->bmW, b->bmH, b->bitmap, ink, ground);
}

void Show(const BitmapButton* b) {
  HiddenMouse hidden;
  FillFramed(b->x, b->y, b->w, b->h, b->bw, b->bg, b->bc, b->pattern);
  DrawPicture(b, b->fg, -1);
}

// Pressed, the picture is in bg on fg.
int16_t Act(BitmapButton* b) {
  return ActPressed(b, [b](int face, int ink) { DrawPicture(b, ink, face); });
}

}  // namespace

Answer BitmapButtonProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<BitmapButton>();
  if (message == msg::kShow) {
    Show(b);
    return 0;
  }
  if (message == msg::kAct) return Act(b);
  if (SetPlace(message, b, args)) return 0;   // "new x", "new y"
  if (SetColour(message, b, args)) return 0;  // "new fg", "new bg", "new bc"
  return ElementProc(message, target, args);
}

}  // namespace qlt
