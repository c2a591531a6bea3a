// LineEdit: the one-line keyboard editor behind EditField, driven by the input object. It edits
// a buffer of maxLen characters in place until Enter (answers 1) or a mouse press (answers 0,
// the press stays pending for the caller).
#pragma once

#include <cstdint>

namespace qlt {

// Key codes as the input object reports them (extended keys are 127 + the scan code).
enum class EditKey : int16_t {
  Backspace = 8,
  Enter = 13,
  Home = 127 + 71,
  Left = 127 + 75,
  Right = 127 + 77,
  End = 127 + 79,
  Delete = 127 + 83,
};

// buffer holds maxLen + 1 bytes. Trailing spaces are trimmed to place the cursor, then the text
// is padded with spaces to maxLen. Draws at (x, y) in the current colour on the current fill
// (EditField "ACT" sets both); the cursor is "_".
int16_t LineEdit(char* buffer, int16_t x, int16_t y, int16_t maxLen);

}  // namespace qlt
