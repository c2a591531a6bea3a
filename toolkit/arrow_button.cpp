// ArrowButton: a framed button showing a filled triangle, pressed for 10 ms beyond its action.
#include "toolkit/arrow_button.h"

#include "platform/dos.h"
#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

constexpr int kPressedTail_ms = 10;

bool HasArrow(const ArrowButton* b) { return b->direction >= 0 && b->direction <= 3; }

// The triangle inside an inset of bw + 2, pointing in the button's direction. An unknown
// direction leaves the points unset and no triangle is drawn.
void ComputeArrow(ArrowButton* b) {
  const int i = b->bw + 2;
  const int x = b->x;
  const int y = b->y;
  const int w = b->w;
  const int h = b->h;
  switch (static_cast<ArrowDirection>(b->direction)) {
    case ArrowDirection::Up:
      b->points = {x + i, y + h - i, x + w / 2, y + i, x + w - i, y + h - i, x + i, y + h - i};
      break;
    case ArrowDirection::Down:
      b->points = {x + i, y + i, x + w - i, y + i, x + w / 2, y + h - i, x + i, y + i};
      break;
    case ArrowDirection::Left:
      b->points = {x + i, y + h / 2, x + w - i, y + i, x + w - i, y + h - i, x + i, y + h / 2};
      break;
    case ArrowDirection::Right:
      b->points = {x + i, y + i, x + w - i, y + h / 2, x + i, y + h - i, x + i, y + i};
      break;
  }
}

void DrawArrow(const ArrowButton* b, int colour) {
  if (!HasArrow(b)) return;
  gfx::SetFillSolid(colour);
  gfx::SetColor(colour);
  gfx::FillPoly(4, b->points.data());
}

Answer Create(const char* name, const Args& args) {
  auto* b = NewSizedElement<ArrowButton>(name, args);
  b->direction = args.Word(4);
  const ColorScheme& scheme = SchemeArg(args, 5);
  b->action = args.Action(6);
  b->arrowColour = scheme.arrowColour;
  b->bg = scheme.arrowBg;
  b->bc = scheme.arrowBc;
  b->bw = 1;
  b->pattern = scheme.controlPattern;
  ComputeArrow(b);
  return Answer(b);
}

void Show(const ArrowButton* b) {
  HiddenMouse hidden;
  FillFramed(b->x, b->y, b->w, b->h, b->bw, b->bg, b->bc, b->pattern);
  DrawArrow(b, b->arrowColour);
}

// Face and arrow colours swap while the action runs and 10 ms after it.
int16_t Act(ArrowButton* b) {
  ConsumeInputEvent();
  {
    HiddenMouse hidden;
    FillInset(b->x, b->y, b->w, b->h, b->bw, b->arrowColour, b->pattern);
    DrawArrow(b, b->bg);
  }
  const int16_t answer = b->action != nullptr ? b->action() : 0;
  dos::Delay(kPressedTail_ms);
  HiddenMouse hidden;
  FillInset(b->x, b->y, b->w, b->h, b->bw, b->bg, b->pattern);
  DrawArrow(b, b->arrowColour);
  return answer;
}

}  // namespace

Answer ArrowButtonProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<ArrowButton>();
  if (message == msg::kShow) {
    Show(b);
    return 0;
  }
  if (message == msg::kAct) return Act(b);
  return ElementProc(message, target, args);
}

}  // namespace qlt
