// The exercise run behind START: the countdown, then drill after drill (play, collect, judge,
// feedback), a wrong answer keeping the drill and a right one moving on, until STOP, Esc, a
// confirmed menu, or the end-of-run step says the run is complete.
#pragma once

#include <cstdint>

#include "records/run_facts.h"

namespace qlt {

// 0 when the run did not start (no drill, or options that give none), else 1 when it ended.
int16_t RunExercise();

// 1 when the OK and OOPS messages are shown: not with option X, not in the identity exercises.
int16_t FeedbackAllowed();

// The step after every judged answer, given the exercise panel's counters: records' EndOfRun,
// which answers 0 while the run goes on, 1 for NEXT (a fresh run of the same exercise) and -1
// for EXIT. A whole-run test puts a step of its own in its place to watch every judged answer
// (tests/exercise/run_script.h); nullptr, and ResetProgramState, put EndOfRun back.
using EndOfRunStep = int16_t (*)(const RunCounts& counters);
void ReplaceEndOfRunStep(EndOfRunStep step);

}  // namespace qlt
