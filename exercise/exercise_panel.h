// The exercise panel ("progress"): the replay, START/STOP, SKIP and ??? buttons, the score
// icons for right answers and mistakes, the drill display, and the counters of the run.
//
// Messages (ExercisePanelProc), arguments after the target:
//   "CREATE"          x, y, scheme (ColorScheme*), action (ActionProc or nullptr) -> instance
//   "SHOW"            -      backing, buttons, icons, drill display, then "show inact"
//   "ACTIVE?"         -      1 when the input object's position is inside
//   "ACT"             -      START hit: the whole run (label "STOP" meanwhile); the other
//                            buttons do nothing outside a run; elsewhere: the action
//   "start active", "rep active", "next active", "answer active"
//                     -      that button's answer to "ACTIVE?"
//   "rep act"         -      the replay button acts; replays + 1
//   "next act"        -      SKIP acts; mistakes + 1, presented + 1
//   "answer act"      -      ??? acts; mistakes + 1, presented + 1
//   "inc correct score" -    correct + 1, presented + 1
//   "inc wrong score" -      mistakes + 1 (the drill is repeated)
//   "update seq"      drill, answer (NoteSequence*): "UPDATE" to the drill display
//   "show inact"      -      the replay, SKIP and ??? buttons greyed
//   "RESET"           -      icons and drill display reset, every counter 0
//   "DESTROY"         -      destroys the parts, frees the instance
#pragma once

#include <cstdint>

#include "core/object.h"
#include "exercise/drill_display.h"
#include "exercise/score_icon.h"
#include "toolkit/hot_area.h"
#include "toolkit/push_button.h"

namespace qlt {

struct ExercisePanel : Object {
  int16_t bw = 2;
  int16_t fg = 15;
  int16_t bc = 0;                    // controlBc
  int16_t correct = 0;               // right answers (C)
  int16_t mistakes = 0;              // wrong answers, skips and shown answers (M)
  int16_t presented = 0;             // drills finished: right, skipped or shown (P)
  int16_t replays = 0;               // replays asked for (R)
  PushButton* replay = nullptr;      // "progress help"
  PushButton* start = nullptr;       // "start"
  PushButton* next = nullptr;        // "next": SKIP
  PushButton* answer = nullptr;      // "answer": ???
  ScoreIcon* correctIcon = nullptr;  // "correct score"
  ScoreIcon* wrongIcon = nullptr;    // "wrong score"
  HotArea* backing = nullptr;        // "progress area backing"
  DrillDisplay* display = nullptr;   // "sequence"
  ActionProc action = nullptr;
};

Answer ExercisePanelProc(Message message, Target target, const Args& args);

// The panel's counters are 16-bit; the icons stop at this count.
inline constexpr int16_t kScoreIconMaximum = 9999;

}  // namespace qlt
