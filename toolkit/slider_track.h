// SliderTrack: a track with a mark the user drags while a mouse button is held; inside Slider.
//
// Messages (SliderTrackProc), arguments after the target:
//   "CREATE"     x, y, w, h, min, max, value, scheme (ColorScheme*), action (not used)
//                -> instance
//   "SHOW"       -                 track, then the mark (saving the screen under it)
//   "ACTIVE?"    -                 1 when the input object's position is on the mark
//   "ACT"        -                 drags the mark while a button is held; answers 0
//   "VALUE?"     -                 -> value
//   "new x", "new y" value
//   "new fg", "new bg", "new bc" colour: sliderMarkColour, controlBg, controlBc
//   "DESTROY"    -                 frees the saved screen and the instance
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/drawing.h"

namespace qlt {

struct SliderTrack : Object {
  int16_t min = 0;
  int16_t max = 0;
  int16_t value = 0;
  int16_t markX = 0;
  int16_t markY = 0;
  int16_t markW = 0;             // w / 8
  int16_t markH = 0;             // h - 2
  int16_t trackX = 0;            // x + markW / 2
  int16_t trackY = 0;            // y + (h - trackH) / 2
  int16_t trackLen = 0;          // w - markW
  int16_t trackH = 0;            // h / 4
  SavedScreen* under = nullptr;  // the screen beneath the mark, (markW + 1) x (markH + 1)
  int16_t controlBg = 0;         // not used for drawing
  int16_t sliderMarkColour = 0;
  int16_t controlBc = 0;
  const uint8_t* controlPattern = nullptr;
  int16_t bw = 1;
  ActionProc action = nullptr;  // not used
};

Answer SliderTrackProc(Message message, Target target, const Args& args);

}  // namespace qlt
