// The colours and frame pattern the on-screen instruments copy from a colour scheme made for
// the purpose at their creation.
#pragma once

#include <cstdint>

namespace qlt {

struct InstrumentColours {
  int16_t frame = 0;                      // instrumentFrameColour: keyboard frame, guitar lines
  const uint8_t* framePattern = nullptr;  // instrumentFramePattern
  int16_t keyDown = 0;                    // keyDownColour: pressed keys, guitar position dots
  int16_t whiteKey = 0;                   // whiteKeyColour
  int16_t blackKey = 0;                   // blackKeyColour: black keys, guitar fill
  int16_t mark = 0;                       // instrumentMarkColour: a lit guitar string
  int16_t correct = 0;                    // correctColour: the right-answer mark
  int16_t wrong = 0;                      // wrongColour: the wrong-answer mark
};

// Creates a scheme for the current display kind, copies its instrument values, destroys it.
InstrumentColours ReadInstrumentColours();

}  // namespace qlt
