// The input state: the one held event (a mouse press, a key or a MIDI note) that the input object
// fills and every other object reads.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

enum InputKind : int16_t {
  kMousePress = 0,
  kKeyPress = 1,
  kMidiNote = 2,
};

// x and y of the header hold the position of the last button press (other objects also set them
// to place pop-ups).
struct InputState : Object {
  int16_t kind = kMousePress;  // InputKind of the held event
  // Press: 0 left, 1 right. Key: the character, or 127 + scan code for an extended key.
  // MIDI: the note number.
  int16_t value = 0;
  int16_t pending = -1;  // -1: no event held; 0: an event is held and not yet consumed
};

// Added to the scan code of a key that gives an extended code.
inline constexpr int16_t kExtendedKeyBase = 127;

}  // namespace qlt
