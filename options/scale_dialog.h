// The scale dialog ("opt scales"): the preset list, the degree editor, a button that plays the
// scale being edited, and OK/CANCEL. OK writes the edited degrees into the option set's
// scaleDegrees; CANCEL drops them.
//
// Messages (ScaleDialogProc), arguments after the target:
//   "CREATE"   x, y, scheme (ColorScheme*), extra -> instance; the working copy is the option
//              set's scaleDegrees; moved to stay on the screen
//   "SHOW"     -                 frame and all parts
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      -                 the dialog's loop over presses -> 1 (OK) or -1 (CANCEL)
//   "DESTROY"  -                 destroys the parts, frees the instance
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "options/degree_editor.h"
#include "options/preset_list.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/push_button.h"

namespace qlt {

struct ScaleDialog : Object {
  int16_t bw = 2;
  int16_t fg = 0;                     // panelFg
  int16_t bg = 0;                     // panelBg
  int16_t bc = 0;                     // panelBc
  const uint8_t* pattern = nullptr;   // listPattern
  std::array<int16_t, 12> working{};  // the degrees being edited
  PresetList* presets = nullptr;      // "scales"
  DegreeEditor* editor = nullptr;     // "man scale"
  PushButton* play = nullptr;         // "play scale"
  OkCancelBar* pair = nullptr;        // "ack panel"
  const void* extra = nullptr;
};

Answer ScaleDialogProc(Message message, Target target, const Args& args);

// The " Scale " option item: the dialog at the input object's position over the saved screen,
// acting when the next press lands on it, closed at once otherwise. Answers 1.
int16_t PickScale();

}  // namespace qlt
