// NotePicker: a staff with an up and a down arrow and a label under it; the range editor's
// "low range", "root" and "high range". The arrows step the note by semitones, repeating while
// the mouse button is held; every step is drawn and sounded.
//
// Messages (NotePickerProc), arguments after the target:
//   "CREATE"   x, y, note, label, scheme (ColorScheme*), action (kept, not used); 52 wide, the
//              staff, arrows of 22 x 16 below it, the label under them -> instance
//   "SHOW"     -                 "SHOW" to the staff, both arrows and the label
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      -                 an arrow hit: steps while held (first repeat after 0.3 s, then
//                                every 0.1 s) -> the note; elsewhere nothing -> the note
//   "UPDATE"   bound, mode       mode 0: a note below bound is raised to it; mode 1: a note
//                                above bound is lowered to it; drawn and sounded -> the note
//   "DESTROY"  -                 destroys the staff, the arrows and the label, frees the picker
#pragma once

#include <cstdint>
#include <string>

#include "core/object.h"
#include "instruments/staff_view.h"
#include "toolkit/arrow_button.h"
#include "toolkit/push_button.h"

namespace qlt {

struct NotePicker : Object {
  int16_t faceColour = 0;            // panelBg, not used for drawing
  int16_t textColour = 0;            // panelFg, not used for drawing
  int16_t frameColour = 0;           // panelBc, not used for drawing
  const uint8_t* pattern = nullptr;  // panelPattern, not used
  int16_t bw = 1;
  int16_t note = 0;                   // the note shown, 36 .. 84
  std::string label;                  // the picker's own copy
  ArrowButton* upArrow = nullptr;     // "up arrow"
  ArrowButton* downArrow = nullptr;   // "down arrow"
  StaffView* staff = nullptr;         // "staff"
  PushButton* labelButton = nullptr;  // "label"
  ActionProc action = nullptr;
};

Answer NotePickerProc(Message message, Target target, const Args& args);

}  // namespace qlt
