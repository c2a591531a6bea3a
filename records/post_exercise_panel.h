// The post-exercise panel ("post ex menu"): the run's summary above REPORT, PROGRESS, EXIT and
// NEXT. Modal: NEXT (or middle C from a MIDI keyboard) answers 1, EXIT -1.
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/panel.h"

namespace qlt {

// A Panel in the panel colours; "DESTROY" is PanelProc's.
struct PostExercisePanel : Panel {
  Object* text = nullptr;      // TextPanel "warning message"
  Object* report = nullptr;    // PushButton "report"
  Object* progress = nullptr;  // PushButton "progress"
  Object* exit = nullptr;      // PushButton "exit"
  Object* next = nullptr;      // PushButton "next"
};

// "CREATE" (name, x, y, lines, scheme, extra), "SHOW", "ACTIVE?", "ACT" (1 NEXT, -1 EXIT),
// "DESTROY".
Answer PostExercisePanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
