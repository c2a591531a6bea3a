// TextButton: a label in a box sized to the label; list menu items, the OK/cancel bar and the
// selection lists are built from it.
//
// Messages (TextButtonProc), arguments after the target:
//   "CREATE"     x, y, label, scheme (ColorScheme*), action (ActionProc or nullptr)  -> instance
//   "CLONE"      label: a copy at y + h - 1; sizes, colours, margin, action unchanged -> instance
//   "SHOW"       -                 border solid in bc, text box in bg, label in fg
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 RESET to the input object, pressed look, action -> its answer
//   "REFRESH"    -                 boxW, boxH, w, h recomputed from label, margin and bw
//   "DESTROY"    -                 frees label and instance
//   "show inact" -                 Hatch over the face (inset bw) in bg
//   "new x", "new y" value;  "new bw" value (then REFRESH);  "new fg", "new bg", "new bc" colour
// The label is an owned std::string copy of the text given. "REFRESH", the place and border
// setters, "ACTIVE?" and "DESTROY" are LabelButtonProc's.
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/label_button.h"

namespace qlt {

struct TextButton : LabelButton {
  int16_t bg = 0;  // textBg
  int16_t fg = 0;  // textFg
};

Answer TextButtonProc(Message message, Target target, const Args& args);

}  // namespace qlt
