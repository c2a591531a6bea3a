// CheckBox: a box with a tick and a label; the preset list and the checklists of the selectors.
//
// Messages (CheckBoxProc), arguments after the target:
//   "CREATE"       x, y, label, scheme (ColorScheme*), action (ActionProc or nullptr); state 0
//                  -> instance
//   "CLONE"        label: a copy at y + h - 1 with state, colours, size and action -> instance
//   "SHOW"         -               frame, face, box, tick and label
//   "ACTIVE SHOW"  -               the box only, ticked when the state is 1
//   "ACTIVE?"      -               1 when the input object's position is inside
//   "ACT"          -               RESET, state flipped, "ACTIVE SHOW", action -> the action's
//                                  answer, or without action the new state
//   "RESET"        -               state 1 -> 0 and "ACTIVE SHOW"
//   "UPDATE VALUE" -               state flipped, nothing drawn
//   "UPDATE TEXT"  label           replaces the label, nothing drawn
//   "new x", "new y" value;  "new fg", "new bg", "new bc" colour
//   "DESTROY"      -               frees label and instance
// The label is an owned std::string copy.
#pragma once

#include <cstdint>
#include <string>

#include "core/object.h"

namespace qlt {

struct CheckBox : Object {
  std::string label;
  int16_t boxH = 0;   // text box: text height + 2 * margin
  int16_t boxW = 0;   // text width + 2 * margin
  int16_t tickH = 0;  // height of "X" - 1
  int16_t tickW = 0;  // 2 * height of "X" - 2
  int16_t state = 0;  // 0 or 1
  int16_t onColour = 0;
  int16_t offColour = 0;
  int16_t bg = 0;                    // textBg
  int16_t fg = 0;                    // textFg
  int16_t bc = 0;                    // textBc
  const uint8_t* pattern = nullptr;  // textPattern
  int16_t bw = 1;
  int16_t margin = 2;  // 1 on display kind 1
  ActionProc action = nullptr;
};

Answer CheckBoxProc(Message message, Target target, const Args& args);

}  // namespace qlt
