// TextField: one line of replaceable text in a box sized like a TextButton's; the display inside
// IntegerField.
//
// Messages (TextFieldProc), arguments after the target:
//   "CREATE"     x, y, text, scheme (ColorScheme*), action (ActionProc or nullptr) -> instance
//   "SHOW"       -                 border solid in bc, text box in pattern and bg, text in fg
//   "UPDATE"     text              replaces the text; nothing drawn; the box keeps its size
//   "REFRESH"    -                 w, h from boxW, boxH and bw
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 RESET to the input object, then the action -> its answer
//   "new x", "new y" value;  "new bw" value (then REFRESH);  "new fg", "new bg", "new bc" colour
//   "DESTROY"    -                 frees text and instance
// The text is an owned std::string copy.
#pragma once

#include <cstdint>
#include <string>

#include "core/object.h"

namespace qlt {

struct TextField : Object {
  std::string text;
  int16_t boxH = 0;
  int16_t boxW = 0;
  int16_t bg = 0;                    // textBg
  int16_t fg = 0;                    // textFg
  int16_t bc = 0;                    // textBc
  const uint8_t* pattern = nullptr;  // textPattern: the face
  int16_t bw = 1;
  int16_t margin = 2;  // 1 on display kind 1
  ActionProc action = nullptr;
};

Answer TextFieldProc(Message message, Target target, const Args& args);

}  // namespace qlt
