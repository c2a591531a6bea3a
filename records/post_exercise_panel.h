// The post-exercise panel ("post ex menu"): the run's summary above REPORT, PROGRESS, EXIT and
// NEXT. Modal: NEXT (or middle C from a MIDI keyboard) answers 1, EXIT -1.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct PostExercisePanel : Object {
  int16_t bw = 1;
  int16_t fg = 0;  // panelFg
  int16_t bg = 0;  // panelBg
  int16_t bc = 0;  // panelBc
  const uint8_t* pattern = nullptr;  // panelPattern
  Object* text = nullptr;      // TextPanel "warning message"
  Object* report = nullptr;    // PushButton "report"
  Object* progress = nullptr;  // PushButton "progress"
  Object* exit = nullptr;      // PushButton "exit"
  Object* next = nullptr;      // PushButton "next"
  const void* extra = nullptr;
};

// "CREATE" (name, x, y, lines, scheme, extra), "SHOW", "ACTIVE?", "ACT" (1 NEXT, -1 EXIT),
// "DESTROY".
Answer PostExercisePanelProc(std::string_view message, Target target, const Args& args);

}  // namespace qlt
