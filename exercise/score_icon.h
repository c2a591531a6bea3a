// The score icon ("score icon" class): a picture beside a count on a backing; the exercise
// panel's right-answer and mistake counters.
//
// Messages (ScoreIconProc), arguments after the target:
//   "CREATE"          x, y, picture (const uint8_t*), picture width, picture height, initial
//                     count, a further word (0), maximum, scheme (ColorScheme*), extra
//                     -> instance
//   "SHOW"            -            backing, picture, count
//   "ACTIVE?"         -            1 when the input object's position is inside
//   "ACT"             -            the action, if any -> its answer
//   "UPDATE"          -            count + 1 unless at the maximum; the count redrawn
//   "RESET"           -            count 0, redrawn
//   "upd icon colors" fg, bg       the picture's colours (drawn at the next "SHOW")
//   "DESTROY"         -            destroys the parts, frees the instance
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/bitmap_button.h"
#include "toolkit/hot_area.h"
#include "toolkit/integer_field.h"

namespace qlt {

struct ScoreIcon : Object {
  int16_t bw = 1;
  int16_t fg = 0;  // controlFg
  int16_t bg = 0;  // controlBg
  const uint8_t* picture = nullptr;
  int16_t pictureW = 0;
  int16_t pictureH = 0;
  int16_t count = 0;
  int16_t maximum = 0;
  BitmapButton* image = nullptr;  // "score icon"
  IntegerField* value = nullptr;  // "score value field"
  HotArea* backing = nullptr;     // "score indicator backing"
  ActionProc action = nullptr;
  const void* extra = nullptr;
};

Answer ScoreIconProc(Message message, Target target, const Args& args);

}  // namespace qlt
