// ArrowButton: a framed button showing a filled triangle; value and range editors, the staff
// and the help viewer's page arrows.
//
// Messages (ArrowButtonProc), arguments after the target:
//   "CREATE"     x, y, w, h, direction (ArrowDirection as 0..3), scheme (ColorScheme*),
//                action (ActionProc or nullptr) -> instance
//   "SHOW"       -                 FillFramed in bg and bc, triangle in arrowColour
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 RESET, face in arrowColour with the triangle in bg, action,
//                                  10 ms, normal look -> the action's answer
//   "DESTROY"    -                 frees the instance
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"

namespace qlt {

enum class ArrowDirection : int16_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct ArrowButton : Object {
  int16_t arrowColour = 0;
  int16_t bg = 0;  // arrowBg
  int16_t bc = 0;  // arrowBc
  int16_t bw = 1;
  const uint8_t* pattern = nullptr;  // controlPattern
  // The triangle as four x, y pairs, the fourth equal to the first; computed at creation.
  std::array<int, 8> points{};
  int16_t direction = 0;
  ActionProc action = nullptr;
};

Answer ArrowButtonProc(Message message, Target target, const Args& args);

}  // namespace qlt
