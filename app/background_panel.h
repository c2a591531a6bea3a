// The background object: owns the whole screen, draws the lines between the strips, and knows
// the instrument area below the exercise panel.
#pragma once

#include "core/object.h"

namespace qlt {

struct BackgroundPanel : Object {
  const void* unusedReference = nullptr;  // given at creation, not used
  int16_t unusedValue1 = 0;
  int16_t unusedValue2 = 0;
  int16_t areaX = 0, areaY = 0, areaW = 0, areaH = 0;  // the instrument area
  int16_t deskColour = 0;
  int16_t spareColour1 = 0;
  int16_t lineColour = 0;
  int16_t bw = 2;
  ActionProc action = nullptr;
};

// "CREATE" (name, x, y, w, h, reference, value, value, area x, y, w, h, scheme, action),
// "SHOW", "ACTIVE?", "ACT", "DESTROY".
Answer BackgroundPanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
