// OpenStringsRow ("open strings"): the guitar's headstock column, one cell per open string;
// a click plays the open string under the pointer.
//
// Messages (OpenStringsRowProc), arguments after the target (s = string 0-5, 0 the high E):
//   "CREATE"         x, y, action -> instance
//   "SHOW"           -              the six open-string cells
//   "ACTIVE?"        -              pointer inside
//   "ACT"            -              sounds and lights the string until the button is released
//   "quiz"           expected note  the same, with the answer mark -> note
//   "play act"       duration, note lights and plays an open-string note -> non-zero, else 0
//   "on action", "off action"  note lights / unlights its string -> s + 1, or 0
//   "SHOW NOTE ON", "SHOW NOTE OFF"  s
//   "DESTROY"
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct OpenStringsRow : Object {
  const uint8_t* picture = nullptr;  // the open-string cell
  int16_t cellWidth = 40;
  int16_t cellHeight = 14;
  int16_t fillColour = 0;       // blackKeyColour
  int16_t lineColour = 0;       // instrumentFrameColour
  int16_t highlightColour = 0;  // instrumentMarkColour
  ActionProc action = nullptr;  // run while a string is held down
};

Answer OpenStringsRowProc(Message message, Target target, const Args& args);

}  // namespace qlt
