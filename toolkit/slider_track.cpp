// SliderTrack: a track with a mark dragged while a mouse button is held. The arithmetic is the
// 16-bit signed arithmetic the positions and values were defined with.
#include "toolkit/slider_track.h"

#include <algorithm>

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

int16_t Word(int value) { return static_cast<int16_t>(value); }

// a * b / d in 16 bits: the product wraps, the division truncates; a zero divisor gives 0.
int16_t MulDiv16(int a, int b, int d) {
  const int16_t product = Word(a * b);
  return d == 0 ? int16_t{0} : Word(product / d);
}

Answer Create(const char* name, const Args& args) {
  auto* t = NewSizedElement<SliderTrack>(name, args);
  t->min = args.Word(4);
  t->max = args.Word(5);
  t->value = args.Word(6);
  const ColorScheme& scheme = SchemeArg(args, 7);
  t->action = args.Action(8);
  t->controlBg = scheme.controlBg;
  t->sliderMarkColour = scheme.sliderMarkColour;
  t->controlBc = scheme.controlBc;
  t->controlPattern = scheme.controlPattern;
  t->bw = 1;
  t->markW = Word(t->w / 8);
  t->markH = Word(t->h - 2);
  t->trackH = Word(t->h / 4);
  t->trackX = Word(t->x + t->markW / 2);
  t->trackY = Word(t->y + (t->h - t->trackH) / 2);
  t->trackLen = Word(t->w - t->markW);
  // Divided by max, not by max - min: the mark of a range starting above 0 sits a little left.
  t->markX = Word(t->trackX + MulDiv16(t->value - t->min, t->trackLen, t->max) - t->markW / 2 + 1);
  t->markY = Word(t->y + 1);
  return Answer(t);
}

void SaveMarkBackground(SliderTrack* t) {
  delete t->under;
  t->under = SaveUnder(t->markX, t->markY, t->markW, t->markH);
}

void Show(SliderTrack* t) {
  HiddenMouse hidden;
  SolidBox(t->trackX, t->trackY, t->trackLen, t->trackH, t->controlBc);
  SaveMarkBackground(t);
  SolidBox(t->markX, t->markY, t->markW, t->markH, t->controlBc);
  SolidBox(t->markX + 1, t->markY + 1, t->markW - 2, t->markH - 2, t->sliderMarkColour);
}

// Moves the mark so it is centred on x: the old place gets its background back.
void MoveMark(SliderTrack* t, int x) {
  HiddenMouse hidden;
  if (t->under == nullptr) SaveMarkBackground(t);
  gfx::Image mark;
  gfx::GetImage(t->markX, t->markY, t->markX + t->markW, t->markY + t->markH, mark);
  gfx::PutImage(t->markX, t->markY, *t->under);
  t->markX = Word(x - t->markW / 2 + 1);
  gfx::GetImage(t->markX, t->markY, t->markX + t->markW, t->markY + t->markH, *t->under);
  gfx::PutImage(t->markX, t->markY, mark);
  t->value = Word(MulDiv16(t->max - t->min, x - t->trackX, t->trackLen) + t->min);
}

// Follows the mouse while any button is held. Every button and position query is an input
// poll of the mouse driver, which paces the loop.
void Drag(SliderTrack* t) {
  int previous = t->markX + t->markW / 2 - 1;  // the x that put the mark where it is
  while (MouseButtonDown(2) != 0) {
    int16_t mouseX = 0;
    int16_t mouseY = 0;
    MousePosition(mouseX, mouseY);
    const int x = std::clamp<int>(mouseX, t->trackX, t->trackX + t->trackLen);
    if (x == previous) continue;
    MoveMark(t, x);
    previous = x;
  }
}

}  // namespace

Answer SliderTrackProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* t = target.As<SliderTrack>();
  if (message == msg::kShow) {
    Show(t);
    return 0;
  }
  if (message == msg::kActiveQ) return ClickInside(t->markX, t->markY, t->markW, t->markH) ? 1 : 0;
  if (message == msg::kAct) {
    Drag(t);
    return 0;
  }
  if (message == msg::kValueQ) return t->value;
  if (SetPlace(message, t, args)) return 0;  // "new x", "new y"
  if (message == msg::kNewFg) {
    t->sliderMarkColour = args.Word(0);
    return 0;
  }
  if (message == msg::kNewBg) {
    t->controlBg = args.Word(0);
    return 0;
  }
  if (message == msg::kNewBc) {
    t->controlBc = args.Word(0);
    return 0;
  }
  if (message == msg::kDestroy) {
    delete t->under;
    delete t;
    return 0;
  }
  return 0;
}

}  // namespace qlt
