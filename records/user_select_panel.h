// The user selection panel ("user name"): the welcome lines above the list of users (and
// NEW USER); it answers the index of the entry chosen and cannot be left otherwise.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct UserSelectPanel : Object {
  int16_t fg = 0;  // panelFg
  int16_t bg = 0;  // panelBg
  int16_t bc = 0;  // panelBc
  const uint8_t* pattern = nullptr;  // panelPattern
  int16_t bw = 1;
  Object* text = nullptr;  // TextPanel "user name inst"
  Object* list = nullptr;  // ListMenu "name menu"
  const void* extra = nullptr;
};

// "CREATE" (name, x, y, text lines, list entries (ended by a null entry), scheme, extra),
// "SHOW", "ACTIVE?", "ACT" (the chosen entry's index), "DESTROY".
Answer UserSelectPanelProc(std::string_view message, Target target, const Args& args);

}  // namespace qlt
