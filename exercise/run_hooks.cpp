// The installed end-of-run step and response-time average.
#include "exercise/run_hooks.h"

#include "core/handles.h"
#include "exercise/exercise_panel.h"

namespace qlt {
namespace {
// Holds two optional procedures and tests each for null before calling it, so a run works with
// neither set, and setting null turns one off again. The end-of-run step also needs the "progress"
// panel, whose counters it copies afresh on each call.
EndOfRunProc endOfRun = nullptr;
ResponseTimeProc responseTime = nullptr;
}  // namespace

void SetEndOfRunAction(EndOfRunProc action) { endOfRun = action; }
void SetResponseTimeAction(ResponseTimeProc action) { responseTime = action; }
EndOfRunProc EndOfRunAction() { return endOfRun; }

int16_t EndOfRunStep() {
  const auto* panel = Lookup<const ExercisePanel>("progress");
  if (endOfRun == nullptr || panel == nullptr) return 0;
  RunCounts counts;
  counts.correct = panel->correct;
  counts.mistakes = panel->mistakes;
  counts.presented = panel->presented;
  counts.replays = panel->replays;
  return endOfRun(counts);
}

void RecordResponseTime(int16_t reading) {
  if (responseTime != nullptr) responseTime(reading);
}

}  // namespace qlt
