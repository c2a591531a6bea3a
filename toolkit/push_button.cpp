// PushButton: a button of a given size with its label centred.
#include "toolkit/push_button.h"

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// The face inside the border in a face colour, with the label in an ink colour.
void DrawFace(const PushButton* b, int face, int ink) {
  FillInset(b->x, b->y, b->w, b->h, b->bw, face, b->pattern);
  DrawLabel(b->textX, b->textY, b->label, ink);
}

// A button too small for its label grows to the label plus 2 * bw on each side. The label sits
// one pixel right of the centre here, unlike after "UPDATE".
Answer Create(const char* name, const Args& args) {
  auto* b = NewSizedElement<PushButton>(name, args);
  b->label = TextArg(args, 4);
  const ColorScheme& scheme = SchemeArg(args, 5);
  b->action = args.Action(6);
  TakeButtonColours(b, scheme);
  b->bw = 1;
  const int tw = gfx::TextWidth(b->label.c_str());
  const int th = gfx::TextHeight(b->label.c_str());
  if (tw + 2 * b->bw > b->w) b->w = static_cast<int16_t>(tw + 4 * b->bw);
  if (th + 2 * b->bw > b->h) b->h = static_cast<int16_t>(th + 4 * b->bw);
  b->textX = static_cast<int16_t>(b->x + (b->w - tw) / 2 + 1);
  b->textY = static_cast<int16_t>(b->y + (b->h - th) / 2);
  return Answer(b);
}

void Show(const PushButton* b) {
  HiddenMouse hidden;
  FillFramed(b->x, b->y, b->w, b->h, b->bw, b->bg, b->bc, b->pattern);
  DrawLabel(b->textX, b->textY, b->label, b->fg);
}

int16_t Act(PushButton* b) {
  return ActPressed(b, [b](int face, int ink) { DrawFace(b, face, ink); });
}

void Update(PushButton* b, const char* label) {
  b->label = label != nullptr ? label : "";
  b->textX = static_cast<int16_t>(b->x + (b->w - gfx::TextWidth(b->label.c_str())) / 2);
  b->textY = static_cast<int16_t>(b->y + (b->h - gfx::TextHeight(b->label.c_str())) / 2);
  HiddenMouse hidden;
  DrawFace(b, b->bg, b->fg);
}

}  // namespace

Answer PushButtonProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<PushButton>();
  // The clone keeps the label position of the button it copies.
  if (message == msg::kClone) return CloneBelow(b, args);
  if (message == msg::kShow) {
    Show(b);
    return 0;
  }
  if (message == msg::kAct) return Act(b);
  if (message == msg::kUpdate) {
    Update(b, args.Text(0));
    return 0;
  }
  if (message == msg::kShowInact) {
    Hatch(b->x, b->y, b->w, b->h, b->bw, b->bg);
    return 0;
  }
  if (SetColour(message, b, args)) return 0;  // "new fg", "new bg", "new bc"
  return ElementProc(message, target, args);
}

}  // namespace qlt
