// TextPanel: lines of text in a single frame; message panels, user and summary panels, option
// panels. Sized from the first line and the number of lines at creation.
//
// Messages (TextPanelProc), arguments after the target:
//   "CREATE"     x, y, scheme (ColorScheme*), lines (TextTable), action (ActionProc or nullptr)
//                -> instance
//   "SHOW"       -                 whole rectangle solid in bc, then "REFRESH"
//   "REFRESH"    -                 face (inset bw) in pattern and bg, the lines in fg
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 RESET to the input object, then the action -> its answer
//   "UPDATE"     lines (TextTable) the table only; count and size stay (give at least count lines)
//   "new fg", "new bg", "new bc" colour
//   "DESTROY"    -                 frees the instance (not the table); answers 1
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/text_table.h"

namespace qlt {

struct TextPanel : Object {
  int16_t fg = 0;                    // textFg
  int16_t bg = 0;                    // textBg
  int16_t bc = 0;                    // textBc
  const uint8_t* pattern = nullptr;  // textPattern
  int16_t bw = 1;
  int16_t count = 0;  // lines in the table at creation
  TextTable lines = nullptr;
  ActionProc action = nullptr;
};

Answer TextPanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
