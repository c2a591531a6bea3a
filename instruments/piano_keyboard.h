// PianoKeyboard ("keys"): the four-octave piano, notes 36 to 84, of 29 white and 20 black keys
// in a framed box; a click plays the key under the pointer, a black key before the white one
// beneath it.
//
// Messages (PianoKeyboardProc), arguments after the target:
//   "CREATE"     x, y, W, H, idle action: white keys W x H with 2-pixel gaps -> instance
//   "SHOW"       -               frame, black interior, white keys released
//   "ACTIVE?"    -               pointer inside the keyboard
//   "ACT"        -               the key hit gets "ACT"; none hit: the idle action -> note or 0
//   "quiz"       expected note   the key hit gets "quiz" -> note or 0
//   "play act"   note, duration  the key of the note gets "play act" -> 0
//   "on action", "off action"    note: the key of the note lights / goes out -> 0
//   "DESTROY"    -               the keys, then the instance
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "instruments/black_key.h"
#include "instruments/white_key.h"

namespace qlt {

inline constexpr int kPianoLowNote = 36;
inline constexpr int kPianoHighNote = 84;
inline constexpr int kWhiteKeyCount = 29;
inline constexpr int kBlackKeyCount = 20;

struct PianoKeyboard : Object {
  int16_t whiteWidth = 0;                 // W
  int16_t whiteHeight = 0;                // H
  int16_t frameColour = 0;                // instrumentFrameColour
  const uint8_t* framePattern = nullptr;  // instrumentFramePattern
  int16_t border = 2;
  int16_t whiteCount = kWhiteKeyCount;
  int16_t blackCount = kBlackKeyCount;
  std::array<BlackKey*, kBlackKeyCount> blackKeys{};  // low to high
  std::array<WhiteKey*, kWhiteKeyCount> whiteKeys{};  // low to high
  ActionProc idleAction = nullptr;                    // "ACT" on no key
};

Answer PianoKeyboardProc(Message message, Target target, const Args& args);

}  // namespace qlt
