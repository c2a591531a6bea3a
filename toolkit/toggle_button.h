// ToggleButton: a two-state TextButton; the degrees of the manual scale editor.
//
// Messages (ToggleButtonProc), arguments after the target:
//   "CREATE"     x, y, label, state (0 or 1), scheme (ColorScheme*), action (ActionProc or nullptr)
//                sized like a TextButton -> instance
//   "CLONE"      label: a copy at y + h - 1 with state, colours, size and action -> instance
//   "SHOW"       -                 border in bc, box and label in the on or off colours
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 RESET, state flipped, "SHOW", action -> its answer
//   "SET"        -                 state 0 -> 1 and "SHOW"; nothing when already on
//   "RESET"      -                 state 1 -> 0 and "SHOW"; nothing when already off
//   "REFRESH"    -                 size recomputed as for TextButton
//   "DESTROY"    -                 frees label and instance
//   "new x", "new y" value;  "new bw" value (then REFRESH)
// The label is an owned std::string copy of the text given. "REFRESH", the place and border
// setters, "ACTIVE?" and "DESTROY" are LabelButtonProc's. There are no colour setters and no
// inactive look: the colours are the on and off pairs.
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/label_button.h"

namespace qlt {

struct ToggleButton : LabelButton {
  int16_t onColour = 0;
  int16_t offColour = 0;
  int16_t onTextColour = 0;
  int16_t offTextColour = 0;
  int16_t state = 0;  // 0 off, 1 on
};

Answer ToggleButtonProc(Message message, Target target, const Args& args);

}  // namespace qlt
