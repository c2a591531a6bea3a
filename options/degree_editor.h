// The degree editor of the scale dialog ("man scale"): twelve toggles, one per scale degree
// (semitones 0-11 above the tonic), each showing whether the degree is in the scale.
//
// Messages (DegreeEditorProc), arguments after the target:
//   "CREATE"   x, y, flags (const int16_t*, 12), scheme (ColorScheme*), extra -> instance
//   "SHOW"     -                 frame, face and the twelve items
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      -                 the item hit is toggled -> its degree, or -1 when none was hit
//   "UPDATE"   flags (const int16_t*, 12): every item whose state differs takes its flag and is
//              redrawn
//   "DESTROY"  -                 destroys the items, frees the instance
// `items[d]->state` is the editor's view of degree d.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "toolkit/toggle_button.h"

namespace qlt {

struct DegreeEditor : Object {
  int16_t bw = 1;
  int16_t fg = 0;                         // listFg
  int16_t bg = 0;                         // listBg
  int16_t bc = 0;                         // listBc
  const uint8_t* pattern = nullptr;       // listPattern
  std::array<ToggleButton*, 12> items{};  // degree 0 at the top
  const void* extra = nullptr;
};

Answer DegreeEditorProc(Message message, Target target, const Args& args);

}  // namespace qlt
