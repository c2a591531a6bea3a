// GuitarNeck ("neck"): the guitar, open strings at the left and 14 frets to the right in a black
// frame; messages go to the open strings first, so a note they can play is shown there.
//
// Messages (GuitarNeckProc), arguments after the target:
//   "CREATE"     x, y, idle action -> instance
//   "SHOW"       -               black neck, open strings, fretboard
//   "ACTIVE?"    -               pointer inside the neck
//   "ACT"        -               the open strings under the pointer, else the fretboard; 0 from
//                                them: the idle action -> note
//   "quiz"       expected note   the same dispatch, no idle action -> note
//   "play act"   note, duration; "on action", "off action" note: open strings, then fretboard
//   "DESTROY"
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct GuitarNeck : Object {
  int16_t backgroundColour = 0;
  int16_t border = 2;
  Object* frets = nullptr;        // Fretboard "frets"
  Object* openStrings = nullptr;  // OpenStringsRow "open strings"
  ActionProc idleAction = nullptr;
};

Answer GuitarNeckProc(Message message, Target target, const Args& args);

}  // namespace qlt
