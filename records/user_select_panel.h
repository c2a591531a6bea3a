// The user selection panel ("user name"): the welcome lines above the list of users (and
// NEW USER); it answers the index of the entry chosen and cannot be left otherwise.
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/panel.h"

namespace qlt {

// A Panel in the panel colours; "SHOW" and "DESTROY" are PanelProc's.
struct UserSelectPanel : Panel {
  Object* text = nullptr;  // TextPanel "user name inst"
  Object* list = nullptr;  // ListMenu "name menu"
};

// "CREATE" (name, x, y, text lines, list entries (ended by a null entry), scheme, extra),
// "SHOW", "ACTIVE?", "ACT" (the chosen entry's index), "DESTROY".
Answer UserSelectPanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
