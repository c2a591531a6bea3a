// BlackKey: a black piano key.
#include "instruments/black_key.h"

#include "instruments/button_release.h"
#include "instruments/shown_note.h"
#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {

// Draws a piano key as one filled rectangle whose fill depends on whether it is pressed.
// BlackKeyProc answers creation, cloning, showing and clicks itself and leaves the other messages
// to PianoKeyProc. ShowPressed is handed on as a callback in both cases, so a key lit by a click
// and one lit by a message look the same.
const uint8_t kCloseDotPattern[8] = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};

namespace {

void ShowPressed(const BlackKey* k, bool pressed) {
  HiddenMouse hidden;
  // A black key pressed in black would not show on the two-colour and monochrome displays.
  if (pressed && k->pressedColour == 0) {
    gfx::SetFillPattern(kCloseDotPattern, 1);
  } else {
    gfx::SetFillSolid(pressed ? k->pressedColour : k->releasedColour);
  }
  // Both corners are inclusive, hence the - 1: a key at x 100 with width 12 fills columns 100 to
  // 111.
  gfx::Bar(k->x, k->y, k->x + k->w - 1, k->y + k->h - 1);
}

Answer Create(const char* name, const Args& args) {
  auto* k = NewSizedElement<BlackKey>(name, args);
  TakeNoteAndColours(k, args, 4, &InstrumentColours::blackKey);
  return Answer(k);
}

Answer Clone(const BlackKey* source, const Args& args) {
  auto* k = CloneKey(source);
  k->x = args.Word(0);
  k->note = args.Word(1);
  return Answer(k);
}

int16_t Press(const BlackKey* k) {
  return HeldKey(
      k->note, k->action, [k](bool on) { ShowPressed(k, on); }, WaitForMouseRelease);
}

}  // namespace

Answer BlackKeyProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* k = target.As<BlackKey>();
  if (message == msg::kClone) return Clone(k, args);
  // Answered here so that it does not fall through to PianoKeyProc with the others.
  if (message == msg::kShow) return 0;
  if (message == msg::kAct) return Press(k);
  return PianoKeyProc(message, target, args, [k](bool on) { ShowPressed(k, on); });
}

}  // namespace qlt
