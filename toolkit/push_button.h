// PushButton: a button of a given size with its label centred; menu bar entries, panel buttons,
// the info and exercise buttons.
//
// Messages (PushButtonProc), arguments after the target:
//   "CREATE"     x, y, w, h, label, scheme (ColorScheme*), action (ActionProc or nullptr)
//                grows to the label + 2 * bw each side when too small -> instance
//   "CLONE"      label: a copy at y + h - 1; textX, textY, size copied, not recentred -> instance
//   "SHOW"       -                 FillFramed face and border, label in fg at (textX, textY)
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 RESET, face in fg, label in bg, action, normal look -> answer
//   "UPDATE"     label             new label, recentred, face and label redrawn
//   "DESTROY"    -                 frees label and instance
//   "show inact" -                 Hatch over the face (inset bw) in bg
//   "new fg", "new bg", "new bc" colour
// The label is an owned std::string copy of the text given.
#pragma once

#include <cstdint>
#include <string>

#include "core/object.h"

namespace qlt {

struct PushButton : Object {
  std::string label;
  int16_t textX = 0;  // where the label is drawn
  int16_t textY = 0;
  int16_t bg = 0;                    // buttonBg
  int16_t fg = 0;                    // buttonFg
  const uint8_t* pattern = nullptr;  // buttonPattern
  int16_t bc = 0;                    // buttonBc
  int16_t bw = 1;
  ActionProc action = nullptr;
};

Answer PushButtonProc(Message message, Target target, const Args& args);

}  // namespace qlt
