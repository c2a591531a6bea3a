// The "static control" panel: the volume and duration sliders, with which the user sets the
// velocity and the length of the drill notes at any time (also while an exercise runs or an
// editor is open).
//
// Messages (StaticControlProc), arguments after the target:
//   "CREATE"   x, y, w, h, scheme (ColorScheme*), extra (any reference, kept, not used)
//              the "volume" slider (1-100, the option set's volume) on the left and the
//              "duration" slider (1-100, its duration) on the right, 2 pixels apart and from
//              the border, each (w - 2 * bw - 6) / 2 wide -> instance
//   "SHOW"     -    the frame in panelBc, the face in whiteKeyColour and panelPattern, the sliders
//   "ACTIVE?"  -    1 when the input object's position is inside the panel
//   "ACT"      -    the slider that answers "ACTIVE?" gets "ACT"; its value goes into volume or
//                   duration -> 0
//   "DESTROY"  -    both sliders, then the instance
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/slider.h"

namespace qlt {

inline constexpr int16_t kStaticControlGap = 2;
inline constexpr int16_t kLowestSetting = 1;
inline constexpr int16_t kHighestSetting = 100;

struct StaticControl : Object {
  int16_t bw = 1;
  int16_t fg = 0;                    // panelFg
  int16_t bg = 0;                    // panelBg
  int16_t bc = 0;                    // panelBc
  const uint8_t* pattern = nullptr;  // panelPattern
  int16_t face = 0;                  // whiteKeyColour
  void* extra = nullptr;
  Slider* volume = nullptr;    // "volume"
  Slider* duration = nullptr;  // "duration"
};

Answer StaticControlProc(Message message, Target target, const Args& args);

}  // namespace qlt
