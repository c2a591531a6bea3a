// ClefColumn ("clefs"): the column left of the range editor's staves with a treble and a bass
// clef, its lines level with the lines of a StaffView at the same height.
//
// Messages (ClefColumnProc), arguments after the target:
//   "CREATE"   x, y, scheme (ColorScheme*), action (kept, not used); 42 x 138 -> instance
//   "SHOW"     -                 frame in panelBc, the treble clef at (x + bw, y + bw + 16) and
//                                the bass clef at (x + bw, y + bw + 72), on the staff paper
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      -                 nothing
//   "DESTROY"  -                 frees the instance
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct ClefColumn : Object {
  int16_t lineColour = 0;            // staffLineColour
  int16_t paperColour = 0;           // staffPaperColour
  int16_t faceColour = 0;            // panelBg, not used
  int16_t textColour = 0;            // panelFg, not used
  int16_t frameColour = 0;           // panelBc
  const uint8_t* pattern = nullptr;  // staffPattern
  int16_t bw = 1;
  ActionProc action = nullptr;
};

Answer ClefColumnProc(Message message, Target target, const Args& args);

}  // namespace qlt
