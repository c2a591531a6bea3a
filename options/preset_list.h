// The preset list of the scale dialog ("scales"): one check box per preset scale, marked when
// its degrees equal the scale being edited.
//
// Messages (PresetListProc), arguments after the target:
//   "CREATE"   x, y, scheme (ColorScheme*), extra (any reference or nullptr) -> instance; the
//              rows equal to the option set's scaleDegrees are marked
//   "SHOW"     -                 frame, face and the fourteen items
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      target flags (int16_t*, 12): the row hit has its degrees copied into the target,
//              then "UPDATE" with the target -> that row, or -1 when no row was hit
//   "RESET"    -                 every item unmarked
//   "UPDATE"   flags (int16_t*, 12): "RESET", then every row equal to the flags is marked
//   "DESTROY"  -                 destroys the items, frees the instance
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "options/scale_presets.h"
#include "toolkit/check_box.h"

namespace qlt {

struct PresetList : Object {
  int16_t bw = 1;
  int16_t fg = 0;                                    // listFg
  int16_t bg = 0;                                    // listBg
  int16_t bc = 0;                                    // listBc
  const uint8_t* pattern = nullptr;                  // listPattern
  std::array<CheckBox*, kScalePresetCount> items{};  // "major", then its clones below it
  int16_t count = kScalePresetCount;
  const void* extra = nullptr;
};

Answer PresetListProc(Message message, Target target, const Args& args);

}  // namespace qlt
