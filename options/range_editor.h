// RangeEditor ("range"): the lowest note, the root and the highest note of the drills on three
// staves beside a clef column; moving one note drags the others so that low <= root <= high
// always holds, the play button sounds the three notes being edited, OK stores them.
//
// Messages (RangeEditorProc), arguments after the target:
//   "CREATE"   x, y, scheme (ColorScheme*), extra (kept, not used): the pickers show the option
//              set's notes, limited to the staff and put in order; moved to stay on the
//              screen -> instance
//   "SHOW"     -                 frame, clefs, the three pickers, the play button and the bar
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      -                 the loop over left presses -> 1 after OK (the notes stored),
//                                -1 after CANCEL (nothing stored). The volume and duration
//                                panel takes presses outside the editor meanwhile
//   "DESTROY"  -                 destroys the parts, frees the instance
#pragma once

#include <cstdint>

#include "core/object.h"
#include "instruments/clef_column.h"
#include "instruments/note_picker.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/panel.h"
#include "toolkit/push_button.h"

namespace qlt {

// A Panel in the panel colours; "SHOW" and "DESTROY" are PanelProc's.
struct RangeEditor : Panel {
  ClefColumn* clefs = nullptr;  // "clefs"
  NotePicker* low = nullptr;    // "low range"
  NotePicker* root = nullptr;   // "root"
  NotePicker* high = nullptr;   // "high range"
  OkCancelBar* bar = nullptr;   // "ack panel"
  PushButton* play = nullptr;   // "play scale"
};

Answer RangeEditorProc(Message message, Target target, const Args& args);

// The notes the pickers start from: each limited to the staff (36 .. 84), then high no lower
// than low and root between them.
struct NoteRange {
  int16_t low = 0;
  int16_t root = 0;
  int16_t high = 0;
};
NoteRange SaneRange(int16_t low, int16_t root, int16_t high);

}  // namespace qlt
