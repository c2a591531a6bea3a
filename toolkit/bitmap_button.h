// BitmapButton: a framed button showing a one-bit picture, drawn inverted while its action runs;
// the score icon.
//
// Messages (BitmapButtonProc), arguments after the target:
//   "CREATE"     x, y, picture (const uint8_t*, rows of ceil(width / 8) bytes), picture width,
//                picture height, scheme (ColorScheme*), action (ActionProc or nullptr)
//                w = width + 2 * bw, h = height + 2 * bw -> instance
//   "SHOW"       -                 FillFramed in bg and bc, picture in fg
//   "ACTIVE?"    -                 1 when the input object's position is inside
//   "ACT"        -                 RESET, picture in bg on fg, action, in fg on bg -> answer
//   "new x", "new y" value;  "new fg", "new bg", "new bc" colour
//   "DESTROY"    -                 frees the instance (the picture is only referenced)
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct BitmapButton : Object {
  const uint8_t* bitmap = nullptr;
  int16_t bmW = 0;
  int16_t bmH = 0;
  int16_t bg = 0;                    // buttonBg
  int16_t fg = 0;                    // buttonFg
  int16_t bc = 0;                    // buttonBc
  const uint8_t* pattern = nullptr;  // buttonPattern
  int16_t bw = 1;
  ActionProc action = nullptr;
};

Answer BitmapButtonProc(Message message, Target target, const Args& args);

}  // namespace qlt
