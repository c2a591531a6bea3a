// BlackKey: one black key of the on-screen piano. Released it is the keyboard's black interior
// showing between the white keys, so "SHOW" draws nothing; pressed it lights up.
//
// Messages (BlackKeyProc), arguments after the target:
//   "CREATE"     x, y, width, height, note, action -> instance
//   "CLONE"      x, note: a copy at that x -> instance
//   "SHOW"       -               nothing
//   "ACTIVE?"    -               pointer inside (x, y, width, height)
//   "ACT"        -               sounds and lights the key until the button is released -> note
//   "quiz", "play act", "on action", "off action", "DESTROY": PianoKeyProc's
#pragma once

#include <cstdint>

#include "core/object.h"
#include "instruments/piano_key.h"

namespace qlt {

// Released in blackKeyColour, pressed in keyDownColour; a key-down colour 0 shows as close
// dots in colour 1.
struct BlackKey : PianoKey {};

// The close-dot fill of a pressed black key where the key-down colour is black.
extern const uint8_t kCloseDotPattern[8];

Answer BlackKeyProc(Message message, Target target, const Args& args);

}  // namespace qlt
