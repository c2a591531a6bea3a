// ValueEditor ("length", "countdown", "midi channel"): a modal pop-up with a number between a
// left and a right arrow over OK/CANCEL; the arrows step the number within its limits,
// repeating while the button is held, and each change is passed to the change action.
//
// Messages (ValueEditorProc), arguments after the target:
//   "CREATE"   x, y, value, minimum, maximum, scheme (ColorScheme*), change action
//              (ChoiceActionProc taking the new value, or nullptr); a value outside the limits
//              is shown at the nearer limit; moved to stay on the screen; step 1 -> instance
//   "SHOW"     -                 frame in the list colours, both arrows, the number and the bar
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      -                 the loop over left presses until OK (-> the number shown) or
//                                CANCEL (-> the value the editor was given)
//   "DESTROY"  -                 destroys the parts, frees the instance
// The caller may set `step` after creation (the exercise length moves in tens).
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/arrow_button.h"
#include "toolkit/integer_field.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/panel.h"

namespace qlt {

// A Panel in the list colours with a border of 2; "SHOW" and "DESTROY" are PanelProc's.
struct ValueEditor : Panel {
  int16_t value = 0;
  int16_t savedValue = 0;  // what the editor was given: CANCEL answers it
  int16_t maximum = 0;
  int16_t minimum = 0;
  int16_t step = 1;
  ArrowButton* leftArrow = nullptr;   // "up arrow", pointing left: down by a step
  ArrowButton* rightArrow = nullptr;  // "down arrow", pointing right: up by a step
  IntegerField* display = nullptr;    // "value field"
  OkCancelBar* bar = nullptr;         // "ack panel"
  ChoiceActionProc changeAction = nullptr;
};

Answer ValueEditorProc(Message message, Target target, const Args& args);

}  // namespace qlt
