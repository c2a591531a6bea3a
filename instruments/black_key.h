// BlackKey: one black key of the on-screen piano. Released it is the keyboard's black interior
// showing between the white keys, so "SHOW" draws nothing; pressed it lights up.
//
// Messages (BlackKeyProc), arguments after the target:
//   "CREATE"     x, y, width, height, note, action -> instance
//   "CLONE"      x, note: a copy at that x -> instance
//   "SHOW"       -               nothing
//   "ACTIVE?"    -               pointer inside (x, y, width, height)
//   "ACT"        -               sounds and lights the key until the button is released -> note
//   "quiz"       expected note   the same, with the answer mark -> note
//   "play act"   duration        lights and plays the note for the duration -> note
//   "on action", "off action"    lights / unlights the key, silently -> note
//   "DESTROY"
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct BlackKey : Object {
  int16_t releasedColour = 0;  // blackKeyColour
  int16_t pressedColour = 0;   // keyDownColour; 0 shows as close dots in colour 1
  int16_t note = 0;
  ActionProc action = nullptr;  // run while the key is held down
};

// The close-dot fill of a pressed black key where the key-down colour is black.
extern const uint8_t kCloseDotPattern[8];

Answer BlackKeyProc(std::string_view message, Target target, const Args& args);

}  // namespace qlt
