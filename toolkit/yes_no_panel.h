// The YES/NO panel: a question in a text panel above a NO/YES button pair; it closes only
// through one of the two buttons.
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/color_scheme.h"
#include "toolkit/panel.h"

namespace qlt {

// A Panel in the panel colours; "DESTROY" is PanelProc's.
struct YesNoPanel : Panel {
  Object* pair = nullptr;   // OkCancelBar "ack panel": NO on the left, YES on the right
  Object* text = nullptr;   // TextPanel "warning message"
  int16_t keepColours = 0;  // 1: the text keeps the text colours instead of the alert colours
};

// "CREATE" (name, x, y, lines, keep-colours flag, scheme, extra): laid out from the lines and
// moved to stay on the screen. "SHOW" (the pointer is moved over YES), "ACTIVE?", "ACT" (1 for
// YES, -1 for NO; clicks elsewhere are ignored), "DESTROY".
Answer YesNoPanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
