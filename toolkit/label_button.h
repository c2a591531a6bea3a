// LabelButton: the base of the buttons that are a label in a box sized to the label
// (TextButton, ToggleButton, and through TextButton ChoiceButton). Their procedures handle their
// own looks and pass every other message on to LabelButtonProc.
//
// Messages (LabelButtonProc), arguments after the target:
//   "REFRESH"    -                 boxW, boxH, w, h recomputed from label, margin and bw
//   "new x", "new y" value;  "new bw" value (then REFRESH)
//   "ACTIVE?", "DESTROY" and every other message go on to ElementProc.
#pragma once

#include <cstdint>
#include <string>

#include "core/object.h"

namespace qlt {

struct LabelButton : Object {
  std::string label;
  int16_t boxH = 0;                  // text height + 2 * margin
  int16_t boxW = 0;                  // text width + 2 * margin
  int16_t bc = 0;                    // textBc
  const uint8_t* pattern = nullptr;  // textPattern, not used for drawing
  int16_t bw = 1;
  int16_t margin = 2;  // 1 on display kind 1
  ActionProc action = nullptr;
};

Answer LabelButtonProc(Message message, Target target, const Args& args);

}  // namespace qlt
