// The name entry panel: two lines of instructions, a 20-character field the user types the name
// into, CANCEL and OK. It answers -1 for CANCEL or an empty name, else the name without its
// trailing spaces in the caller's buffer.
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/panel.h"

namespace qlt {

// A Panel in the list colours with a border of 2; "SHOW" and "DESTROY" are PanelProc's.
struct NameEntryPanel : Panel {
  Object* text = nullptr;   // TextPanel "instructions"
  Object* field = nullptr;  // EditField "text field"
  Object* bar = nullptr;    // OkCancelBar "ack panel"
};

// The result buffer of "ACT": the name and a NUL.
inline constexpr int kNameBufferBytes = 21;

// "CREATE" (name, x, y, initial text, text lines, scheme, extra), "SHOW", "ACTIVE?",
// "ACT" (result buffer: char*, 21 bytes), "DESTROY".
Answer NameEntryPanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
