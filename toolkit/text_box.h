// TextBox: lines of text in a double frame; the "description" field and transient messages.
// Sized from the first line and the number of lines; "UPDATE" resizes.
//
// Messages (TextBoxProc), arguments after the target:
//   "CREATE"     x, y, scheme (ColorScheme*), lines (TextTable), action (ActionProc or nullptr)
//                -> instance
//   "SHOW"       -                 outer and inner frame, then "REFRESH"
//   "REFRESH"    -                 the text area in pattern and bg, the lines in fg
//   "UPDATE"     lines (TextTable) new table; count and sizes recomputed; nothing drawn
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 RESET to the input object, then the action -> its answer
//   "new fg", "new bg", "new bc" colour
//   "DESTROY"    -                 frees the instance (not the table); answers 1
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/text_table.h"

namespace qlt {

struct TextBox : Object {
  int16_t fg = 0;                         // textFg
  int16_t bg = 0;                         // textBg
  int16_t bc = 0;                         // textBc, not used for drawing
  const uint8_t* pattern = nullptr;       // textPattern
  int16_t frameBg = 0;                    // panelBg
  int16_t frameBc = 0;                    // panelBc
  const uint8_t* framePattern = nullptr;  // panelPattern
  int16_t bw = 1;
  int16_t count = 0;
  TextTable lines = nullptr;
  int16_t innerW = 0;  // text width of the first line + 2 * gap
  int16_t innerH = 0;  // (text height + 1) * count + 2 * gap
  ActionProc action = nullptr;
};

Answer TextBoxProc(Message message, Target target, const Args& args);

}  // namespace qlt
