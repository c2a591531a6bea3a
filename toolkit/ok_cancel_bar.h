// OkCancelBar: a panel with a cancel button on the left and an OK button on the right; the
// YES/NO panel, the editors and the selectors. "ACT" answers -1 (cancel), 1 (OK) or 0.
//
// Messages (OkCancelBarProc), arguments after the target:
//   "CREATE"     x, y, w, OK label, cancel label, scheme (ColorScheme*), extra (any reference or
//                nullptr, kept and not used); h follows from the buttons -> instance
//   "SHOW"       -                 frame (FillFramed), then the cancel and the OK button
//   "ACTIVE?"    -                 1 when the input object's position is inside the bar
//   "ACT"        -                 cancel hit: its "ACT", -1; OK hit: its "ACT", 1; else 0
//   "DESTROY"    -                 destroys both buttons, frees the instance
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/panel.h"
#include "toolkit/text_button.h"

namespace qlt {

// A Panel in the panel colours whose parts are the two buttons; "SHOW" and "DESTROY" are
// PanelProc's.
struct OkCancelBar : Panel {
  TextButton* okButton = nullptr;      // "ok", on the right
  TextButton* cancelButton = nullptr;  // "cancel", on the left
};

Answer OkCancelBarProc(Message message, Target target, const Args& args);

}  // namespace qlt
