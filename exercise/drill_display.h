// The drill display ("sequence", the "reset cell" class): sixteen cells across, cell i showing
// drill note i as a note picture, set on the middle line when the answer matched it, above or
// below with a broken stem when the answer was higher or lower.
//
// Messages (DrillDisplayProc), arguments after the target:
//   "CREATE"      x, y, w, h, scheme (ColorScheme*), action (ActionProc or nullptr) -> instance
//   "SHOW"        -              frame, face and middle line
//   "ACTIVE?"     -              1 when the input object's position is inside
//   "ACT"         -              the action, if any -> its answer
//   "UPDATE"      drill, answer (NoteSequence*): the answer so far against the drill
//   "reset cell"  index          that cell emptied, the middle line across it again
//   "RESET"       -              the whole face emptied, the middle line again
//   "DESTROY"     -              frees the instance
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

inline constexpr int16_t kDrillDisplayCells = 16;

struct DrillDisplay : Object {
  int16_t bw = 1;
  int16_t bg = 0;                    // controlBg
  int16_t bc = 0;                    // controlBc
  const uint8_t* pattern = nullptr;  // controlPattern
  int16_t rightColour = 0;           // correctColour on display kind 2, else blackKeyColour
  int16_t wrongColour = 0;           // wrongColour on display kind 2, else blackKeyColour
  int16_t plainColour = 0;           // cellColour
  int16_t cellW = 0;                 // w / 16
  ActionProc action = nullptr;
};

Answer DrillDisplayProc(Message message, Target target, const Args& args);

}  // namespace qlt
