// The OK panel: a message in a text panel with an OK button over its lower right corner, the
// modal pop-up behind "show message".
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/color_scheme.h"
#include "toolkit/panel.h"

namespace qlt {

// A Panel in the panel colours; "DESTROY" is PanelProc's.
struct OkPanel : Panel {
  Object* okButton = nullptr;  // PushButton "ok"
  Object* text = nullptr;      // TextPanel "warning message"
};

// "CREATE" (name, x, y, lines, scheme, extra): laid out from the lines and moved to stay on the
// screen. "SHOW" (the pointer is moved onto OK), "ACTIVE?", "ACT" (1 after OK, 0 after a click
// outside the panel, which stays pending), "UPDATE" (text colour, background colour),
// "DESTROY".
Answer OkPanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
