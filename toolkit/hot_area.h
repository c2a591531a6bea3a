// HotArea: a framed clickable rectangle without text; the score icon and the exercise panel.
// Its "ACT" neither consumes the input event nor shows a pressed look.
//
// Messages (HotAreaProc), arguments after the target:
//   "CREATE"     x, y, w, h, scheme (ColorScheme*), action (ActionProc or nullptr) -> instance
//   "SHOW"       -                 FillFramed in bg and bc with the pattern
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 the action -> its answer (the event stays pending)
//   "DESTROY"    -                 frees the instance
//   "new x", "new y", "new bw", "new bg", "new bc" value
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct HotArea : Object {
  int16_t bg = 0;                    // controlBg
  int16_t bc = 0;                    // controlBc
  const uint8_t* pattern = nullptr;  // controlPattern
  int16_t bw = 1;
  ActionProc action = nullptr;
};

Answer HotAreaProc(Message message, Target target, const Args& args);

}  // namespace qlt
