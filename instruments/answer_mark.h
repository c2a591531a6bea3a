// The answer mark: a note picture shown at the pointer while the mouse button is held, green
// and plain for a right answer, red with two strokes across the stem for a wrong one.
#pragma once

#include <cstdint>

namespace qlt {

// The mark is 30 x 20 pixels, drawn from 20 rows of 4 bytes (most significant bit leftmost).
inline constexpr int kAnswerMarkWidth = 30;
inline constexpr int kAnswerMarkHeight = 20;

struct AnswerMarkBitmaps {
  uint8_t outline[kAnswerMarkHeight * 4];  // drawn first, in colour 0
  uint8_t note[kAnswerMarkHeight * 4];     // over it, in the mark colour
};
extern const AnswerMarkBitmaps kRightMark;
extern const AnswerMarkBitmaps kWrongMark;

// Where the mark goes for a pointer position: 20 left and 10 above it, a negative coordinate
// becoming 2.
int AnswerMarkLeft(int pointerX);
int AnswerMarkTop(int pointerY);

// Shows the right or wrong mark at the input object's position, waits until no mouse button is
// held, puts the screen back; answers 1 when expected == played, else 0.
int16_t ShowAnswerMark(int16_t expected, int16_t played);

}  // namespace qlt
