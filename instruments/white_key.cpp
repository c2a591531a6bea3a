// WhiteKey: a white piano key.
#include "instruments/white_key.h"

#include "instruments/button_release.h"
#include "instruments/shown_note.h"
#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// The upper part by shape, then (except for the plain top C) the full-width lower part.
void Draw(const WhiteKey* k, int colour) {
  HiddenMouse hidden;
  const int x = k->x, y = k->y, w = k->w, h = k->h, notch = k->notchWidth;
  gfx::SetFillSolid(colour);
  // The upper bar leaves out the columns beside the black keys. With w 20 and notch 10, NotchLeft
  // fills x + 5 to x + 19, NotchRight x to x + 10 and NotchBoth x + 6 to x + 10.
  switch (k->shape) {
    case KeyShape::NotchLeft: gfx::Bar(x + w - notch - 5, y, x + w - 1, y + h - 1); break;
    case KeyShape::NotchRight: gfx::Bar(x, y, x + w - notch, y + h - 1); break;
    case KeyShape::NotchBoth:
      gfx::Bar(x + notch / 2 + 1, y, x + w - notch / 2 - 5, y + h - 1);
      break;
    case KeyShape::Plain: gfx::Bar(x, y, x + w - 1, y + h - 1); return;
  }
  // Starts notchDepth rows down, so the notch above stays unpainted: with h 90 and depth 60 it
  // fills rows y + 60 to y + 89.
  gfx::Bar(x, y + k->notchDepth, x + w - 1, y + h - 1);
}

Answer Create(const char* name, const Args& args) {
  auto* k = NewSizedElement<WhiteKey>(name, args);
  k->notchWidth = args.Word(4);
  k->notchDepth = args.Word(5);
  k->shape = static_cast<KeyShape>(args.Word(6));
  TakeNoteAndColours(k, args, 7, &InstrumentColours::whiteKey);
  return Answer(k);
}

Answer Clone(const WhiteKey* source, const Args& args) {
  auto* k = CloneKey(source);
  // Placed from the source's own x and width: with x 10 and w 20 the copy stands at 32.
  k->x = static_cast<int16_t>(source->x + source->w + 2);
  k->shape = static_cast<KeyShape>(args.Word(0));
  k->note = args.Word(1);
  return Answer(k);
}

// Repaints through Draw, so a colour change keeps to the key's outline and leaves the notches
// untouched.
void ShowPressed(const WhiteKey* k, bool pressed) {
  Draw(k, pressed ? k->pressedColour : k->releasedColour);
}

int16_t Press(const WhiteKey* k) {
  return HeldKey(
      k->note, k->action, [k](bool on) { ShowPressed(k, on); }, WaitForButtonRelease);
}

}  // namespace

Answer WhiteKeyProc(Message message, Target target, const Args& args) {
  // Handled before the cast because the target is then a name, not an instance.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* k = target.As<WhiteKey>();
  if (message == msg::kClone) return Clone(k, args);
  if (message == msg::kShow) {
    Draw(k, k->releasedColour);
    return 0;
  }
  if (message == msg::kActiveQ) return ClickInside(k->x, k->y, k->w + 2, k->h) ? 1 : 0;
  if (message == msg::kAct) return Press(k);
  return PianoKeyProc(message, target, args, [k](bool on) { ShowPressed(k, on); });
}

}  // namespace qlt
