// ChoiceButton: a TextButton whose action receives a 16-bit argument, with explicit on and off
// looks; the answer menu items of the identity exercises.
//
// Messages (ChoiceButtonProc), arguments after the target; every message it does not handle
// itself ("SHOW", "ACTIVE?", "REFRESH", "DESTROY", "show inact", the setters) goes to
// TextButtonProc:
//   "CREATE"     x, y, label, scheme (ColorScheme*), action (ChoiceActionProc or nullptr)
//                -> instance
//   "CLONE"      label: a copy at y + h - 1; sizes, colours, margin, action unchanged -> instance
//   "SHOW"       -                 border solid in bc, text box in bg, label in fg
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        value             RESET, "show on", action(value), "show off" -> its answer
//   "REFRESH"    -                 boxW, boxH, w, h recomputed from label, margin and bw
//   "DESTROY"    -                 frees label and instance
//   "show inact" -                 Hatch over the face (inset bw) in bg
//   "new x", "new y" value;  "new bw" value (then REFRESH);  "new fg", "new bg", "new bc" colour
//   "show on"    -                 text box solid in fg, label in bg
//   "show off"   -                 text box solid in bg, label in fg
// The label is an owned std::string copy of the text given.
#pragma once

#include "core/object.h"
#include "toolkit/text_button.h"

namespace qlt {

// A text button (its action field unused) with the action that takes the argument.
struct ChoiceButton : TextButton {
  ChoiceActionProc choiceAction = nullptr;
};

Answer ChoiceButtonProc(Message message, Target target, const Args& args);

}  // namespace qlt
