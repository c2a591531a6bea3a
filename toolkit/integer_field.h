// IntegerField: a number shown in a TextField as wide as its largest value; value editors and
// the score display.
//
// Messages (IntegerFieldProc), arguments after the target:
//   "CREATE"       x, y, scheme (ColorScheme*), value, limitA, limitB (the largest value shown;
//                  sizes the field), action (ActionProc or nullptr) -> instance
//   "SHOW"         -               "SHOW" to the display
//   "ACTIVE?"      -               1 when the input object's position is inside
//   "ACT"          -               RESET to the input object, then the action -> its answer
//   "UPDATE VALUE" value           stores it, the display gets its decimal text; nothing drawn
//   "new x", "new y", "new bw", "new fg", "new bg", "new bc" value: passed on to the display
//   "DESTROY"      -               destroys the display, frees the instance
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/text_field.h"

namespace qlt {

struct IntegerField : Object {
  int16_t fg = 0;  // the text group, passed on to the display
  int16_t bg = 0;
  int16_t bc = 0;
  const uint8_t* pattern = nullptr;
  int16_t bw = 1;
  int16_t value = 0;
  int16_t limitA = 0;            // the smallest value shown (not used)
  int16_t limitB = 0;            // the largest value shown: its decimal text sizes the field
  TextField* display = nullptr;  // "integer value field"
  ActionProc action = nullptr;
};

Answer IntegerFieldProc(Message message, Target target, const Args& args);

}  // namespace qlt
