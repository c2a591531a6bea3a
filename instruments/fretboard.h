// Fretboard ("frets"): the guitar's 14 frets of six strings with their position dots; a click
// plays the fret cell under the pointer, and a note is shown at its first position.
//
// Messages (FretboardProc), arguments after the target (s = string 0-5, f = fret cell 0-13):
//   "CREATE"         x, y, action -> instance
//   "SHOW"           -              the cells and the dots
//   "ACTIVE?"        -              pointer inside
//   "ACT"            -              sounds and lights the cell until the button is released
//   "quiz"           expected note  the same, with the answer mark -> note
//   "play act"       duration, note notes 41-78: lights and plays it; others: the out-of-range
//                                   message -> 0
//   "on action", "off action"  note lights / unlights its position -> note, or 0 off the board
//   "SHOW NOTE ON", "SHOW NOTE OFF"  s, f
//   "DESTROY"
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct Fretboard : Object {
  int16_t fillColour = 0;       // blackKeyColour
  int16_t lineColour = 0;       // instrumentFrameColour
  int16_t highlightColour = 0;  // instrumentMarkColour
  int16_t cellWidth = 40;
  int16_t cellHeight = 14;
  const uint8_t* picture = nullptr;  // the fret cell
  int16_t dotColour = 0;             // keyDownColour
  ActionProc action = nullptr;       // run while a position is held down
};

// The first position (strings from the top, frets from the nut) that plays the note; false
// when none does.
bool FretPositionOfNote(int16_t note, int& s, int& f);

Answer FretboardProc(Message message, Target target, const Args& args);

}  // namespace qlt
