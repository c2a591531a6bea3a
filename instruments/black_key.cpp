// BlackKey: a black piano key.
#include "instruments/black_key.h"

#include "instruments/button_release.h"
#include "instruments/instrument_colours.h"
#include "instruments/shown_note.h"
#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {

const uint8_t kCloseDotPattern[8] = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};

namespace {

void DrawPressed(const BlackKey* k) {
  HiddenMouse hidden;
  // A black key pressed in black would not show on the two-colour and monochrome displays.
  if (k->pressedColour == 0) {
    gfx::SetFillPattern(kCloseDotPattern, 1);
  } else {
    gfx::SetFillSolid(k->pressedColour);
  }
  gfx::Bar(k->x, k->y, k->x + k->w - 1, k->y + k->h - 1);
}

void DrawReleased(const BlackKey* k) {
  HiddenMouse hidden;
  gfx::SetFillSolid(k->releasedColour);
  gfx::Bar(k->x, k->y, k->x + k->w - 1, k->y + k->h - 1);
}

Answer Create(const char* name, const Args& args) {
  auto* k = NewSizedElement<BlackKey>(name, args);
  k->note = args.Word(4);
  k->action = args.Action(5);
  const InstrumentColours colours = ReadInstrumentColours();
  k->releasedColour = colours.blackKey;
  k->pressedColour = colours.keyDown;
  return Answer(k);
}

Answer Clone(const BlackKey* source, const Args& args) {
  auto* k = NewInstance<BlackKey>("key");  // the lowest key alone has a name of its own
  *k = *source;
  k->name = "key";
  k->x = args.Word(0);
  k->note = args.Word(1);
  return Answer(k);
}

void ShowPressed(const BlackKey* k, bool pressed) {
  if (pressed) {
    DrawPressed(k);
  } else {
    DrawReleased(k);
  }
}

int16_t Press(const BlackKey* k) {
  return HeldKey(k->note, k->action, [k](bool on) { ShowPressed(k, on); }, WaitForMouseRelease);
}

int16_t PlayAct(const BlackKey* k, int16_t duration) {
  HiddenMouse hidden;  // for the whole note
  PlayShownNote(k->note, duration, [k](bool on) { ShowPressed(k, on); });
  return k->note;
}

}  // namespace

Answer BlackKeyProc(std::string_view message, Target target, const Args& args) {
  if (message == "CREATE") return Create(target.name(), args);
  auto* k = target.As<BlackKey>();
  if (message == "CLONE") return Clone(k, args);
  if (message == "SHOW") return 0;
  if (message == "ACT") return Press(k);
  if (message == "quiz") {
    return JudgedClick(k->note, args.Word(0), [k](bool on) { ShowPressed(k, on); });
  }
  if (message == "play act") return PlayAct(k, args.Word(0));
  if (message == "on action") {
    DrawPressed(k);
    return k->note;
  }
  if (message == "off action") {
    DrawReleased(k);
    return k->note;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
