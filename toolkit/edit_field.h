// EditField: one line the user types into through LineEdit; the option editors and name entry.
//
// Messages (EditFieldProc), arguments after the target:
//   "CREATE"     x, y, text, maxLen, scheme (ColorScheme*), action (ActionProc or nullptr)
//                -> instance
//   "SHOW"       -                 border solid in bc, box in pattern and bg, the buffer in fg
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 LineEdit on the buffer, then the action; answers the action's
//                                  answer, or without action LineEdit's (1 Enter, 0 mouse press)
//   "UPDATE"     text              copied into the buffer (at most maxLen characters); not drawn
//   "new x", "new y" value;  "new fg", "new bg", "new bc" colour
//   "DESTROY"    -                 frees buffer and instance
// `buffer` is owned: maxLen + 1 bytes, the text and its trailing spaces, NUL-terminated.
#pragma once

#include <cstdint>
#include <vector>

#include "core/object.h"

namespace qlt {

struct EditField : Object {
  std::vector<char> buffer;  // maxLen + 1 bytes
  int16_t boxH = 0;          // text height + 2 * gap
  int16_t boxW = 0;          // width of "X" * maxLen + 2 * gap
  int16_t maxLen = 0;
  int16_t bg = 0;                    // textBg
  int16_t fg = 0;                    // textFg
  int16_t bc = 0;                    // textBc
  const uint8_t* pattern = nullptr;  // textPattern
  int16_t bw = 1;
  ActionProc action = nullptr;

  const char* text() const { return buffer.data(); }
};

Answer EditFieldProc(Message message, Target target, const Args& args);

}  // namespace qlt
