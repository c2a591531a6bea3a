// ClefColumn: two clef pictures in a frame.
#include "instruments/clef_column.h"

#include "instruments/clef_pictures.h"
#include "instruments/staff_view.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// The pictures' first line (row 7) falls on y + 24 and y + 80, as the staff's lines do.
constexpr int kTrebleTop = 16;
// Both tops are counted from inside the border, which adds bw = 1: the treble's first line falls
// on y + 1 + 16 + 7 = y + 24, the bass's on y + 1 + 72 + 7 = y + 80.
constexpr int kBassTop = 72;

Answer Create(const char* name, const Args& args) {
  auto* c = NewElement<ClefColumn>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  c->action = args.Action(3);
  // Set before the width, which is worked out from it: 2 * 1 + 40 = 42.
  c->bw = 1;
  c->w = static_cast<int16_t>(2 * c->bw + kClefPictureWidth);
  c->h = kStaffHeight;
  c->lineColour = scheme.staffLineColour;
  c->paperColour = scheme.staffPaperColour;
  c->faceColour = scheme.panelBg;
  c->textColour = scheme.panelFg;
  c->frameColour = scheme.panelBc;
  c->pattern = scheme.staffPattern;
  return Answer(c);
}

void Show(const ClefColumn* c) {
  HiddenMouse hidden;
  // The frame and paper cover the whole rectangle, so they have to be drawn before the clefs.
  FillFramed(c->x, c->y, c->w, c->h, c->bw, c->paperColour, c->frameColour, c->pattern);
  // Covers columns x + 1 to x + 40, which leaves the border columns x and x + 41 intact.
  DrawBitmap(c->x + c->bw, c->y + c->bw + kTrebleTop, kClefPictureWidth, kClefPictureHeight,
             TrebleClefPicture.data(), c->lineColour, c->paperColour);
  DrawBitmap(c->x + c->bw, c->y + c->bw + kBassTop, kClefPictureWidth, kClefPictureHeight,
             BassClefPicture.data(), c->lineColour, c->paperColour);
}

}  // namespace

Answer ClefColumnProc(Message message, Target target, const Args& args) {
  // Tested before the cast below, since the target of a creation is a name and not yet an
  // instance.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* c = target.As<ClefColumn>();
  if (message == msg::kShow) {
    Show(c);
    return 0;
  }
  if (message == msg::kActiveQ) return ClickInside(c->x, c->y, c->w - 1, c->h - 1) ? 1 : 0;
  if (message == msg::kAct) return 0;
  return ElementProc(message, target, args);
}

}  // namespace qlt
