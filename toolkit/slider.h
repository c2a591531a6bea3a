// Slider: a framed SliderTrack with a label under it; the volume and duration panel.
//
// Messages (SliderProc), arguments after the target:
//   "CREATE"     x, y, w, h, min, max, value, label, scheme (ColorScheme*), action (not used)
//                track "slider" at (x + 2, y + 2), (w - 4) x (h / 2) -> instance
//   "SHOW"       -                 frame, the track, the label in labelColour
//   "ACTIVE?"    -                 1 when the input object's position is inside the slider
//   "ACT"        -                 drags the track's mark when it is hit -> the track's value
//   "VALUE?"     -                 -> the track's value
//   "DESTROY"    -                 frees the label, destroys the track, frees the instance
// The label is an owned std::string copy.
#pragma once

#include <cstdint>
#include <string>

#include "core/object.h"
#include "toolkit/slider_track.h"

namespace qlt {

struct Slider : Object {
  int16_t fg = 0;                    // controlFg, not used
  int16_t bg = 0;                    // controlBg
  int16_t bc = 0;                    // controlBc
  int16_t labelColour = 0;           // sliderTextColour
  const uint8_t* pattern = nullptr;  // controlPattern
  int16_t bw = 1;
  int16_t labelX = 0;
  int16_t labelY = 0;
  std::string label;
  SliderTrack* track = nullptr;  // "slider"
  ActionProc action = nullptr;   // not used
};

Answer SliderProc(Message message, Target target, const Args& args);

}  // namespace qlt
