// WhiteKey: one white key of the on-screen piano; its outline beside the black keys follows its
// shape, and it sounds, lights and reports its note when clicked.
//
// Messages (WhiteKeyProc), arguments after the target:
//   "CREATE"     x, y, W, H, notchWidth, notchDepth, shape, note, action -> instance
//   "CLONE"      shape, note: a copy W + 2 to the right of the target -> instance
//   "SHOW"       -               draws the key released
//   "ACTIVE?"    -               pointer inside (x, y, W + 2, H): the gap to the right is the key's
//   "ACT"        -               sounds and lights the key until the button is released -> note
//   "quiz", "play act", "on action", "off action", "DESTROY": PianoKeyProc's
#pragma once

#include <cstdint>

#include "core/object.h"
#include "instruments/piano_key.h"

namespace qlt {

// The outline of a white key's upper part, beside the black keys.
enum class KeyShape : int16_t {
  NotchLeft = 0,   // E, B
  NotchRight = 1,  // C, F
  NotchBoth = 2,   // D, G, A
  Plain = 3,       // the top C
};

// Released in whiteKeyColour, pressed in keyDownColour.
struct WhiteKey : PianoKey {
  int16_t notchWidth = 0;  // W / 2
  int16_t notchDepth = 0;  // 2 * H / 3
  KeyShape shape = KeyShape::Plain;
};

Answer WhiteKeyProc(Message message, Target target, const Args& args);

}  // namespace qlt
