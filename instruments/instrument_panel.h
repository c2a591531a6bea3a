// InstrumentPanel ("instrument"): holds the on-screen instrument the options chose, the piano
// keyboard or the guitar neck, at its place for the display kind, and passes messages to it.
//
// Messages (InstrumentPanelProc), arguments after the target:
//   "CREATE"     kind (InstrumentKind): the instrument at its place; its rectangle is copied
//   "SHOW"       -               the instrument's "SHOW"
//   "ACTIVE?"    -               pointer inside the instrument's rectangle
//   "ACT"        -               the instrument's "ACT", then "RESET" to the input object -> note
//   "quiz"       expected note   -> the note clicked, or 0
//   "play act"   note, duration; "on action", "off action" note -> the instrument's answer
//   "UPDATE"     kind            another kind: the instrument replaced, nothing drawn
//   "DESTROY"
// A kind other than guitar or piano holds nothing; every forwarded message then answers 0.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

enum InstrumentKind : int16_t {
  kGuitar = 0,
  kPiano = 1,
};

struct InstrumentPanel : Object {
  int16_t kind = kPiano;
  Object* guitar = nullptr;    // GuitarNeck "neck" when kind is guitar
  Object* keyboard = nullptr;  // PianoKeyboard "keys" when kind is piano
};

// Where the instruments go on a display kind, and the piano's white key size there.
struct InstrumentPlace {
  int16_t keyboardX = 0, keyboardY = 0;
  int16_t whiteWidth = 0, whiteHeight = 0;
  int16_t neckX = 0, neckY = 0;
};
InstrumentPlace InstrumentPlaceFor(int16_t displayKind);

Answer InstrumentPanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
