// FramedButton: a PushButton inside a panel frame; "opt inst" and the exercise controller's
// countdown.
//
// Messages (FramedButtonProc), arguments after the target:
//   "CREATE"     x, y, w, h, label, scheme (ColorScheme*), action (ActionProc or nullptr)
//                inner PushButton "button" at (x + 2 + bw, y + 2 + bw); grows with it -> instance
//   "SHOW"       -                 frame (FillFramed), then "SHOW" to the inner button
//   "ACTIVE?"    -                 1 when the input object's position is inside the frame
//   "ACT"        -                 "ACT" to the inner button -> its answer
//   "DESTROY"    -                 destroys the inner button, frees the instance
// The inner button (`inner`, a PushButton) takes any other message its owner needs to send.
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/push_button.h"

namespace qlt {

struct FramedButton : Object {
  int16_t bg = 0;                    // panelBg: frame face
  int16_t fg = 0;                    // panelFg, not used for drawing
  const uint8_t* pattern = nullptr;  // panelPattern
  int16_t bc = 0;                    // panelBc
  int16_t bw = 1;
  PushButton* inner = nullptr;
  ActionProc action = nullptr;  // also the inner button's
};

Answer FramedButtonProc(Message message, Target target, const Args& args);

}  // namespace qlt
