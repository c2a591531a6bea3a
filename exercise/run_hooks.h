// Where an exercise run meets the records of users and progress: the end-of-run step (summary,
// progress record, post-exercise panel) with the panel's counters, and the response-time
// average. The program installs them at start; while none is installed the step answers 0 (the
// run goes on until STOP, Esc or a menu) and readings go nowhere.
#pragma once

#include <cstdint>

#include "records/run_facts.h"

namespace qlt {

// Asked after every judged answer: 0 the run is not complete, 1 NEXT (a fresh run of the same
// exercise), -1 EXIT (the run ends).
using EndOfRunProc = int16_t (*)(const RunCounts& counters);
// A reading of the response stopwatch in time units, or -1: start a new average.
using ResponseTimeProc = int16_t (*)(int16_t reading);

void SetEndOfRunAction(EndOfRunProc action);
void SetResponseTimeAction(ResponseTimeProc action);
// The installed step, or nullptr. The program installs its own only where none is installed, so
// a test that installs a step before the program starts sees every judged answer's counters.
EndOfRunProc EndOfRunAction();

// The installed step with the panel's counters; 0 without one or without a panel.
int16_t EndOfRunStep();
// Passes the reading to the installed average, if any.
void RecordResponseTime(int16_t reading);

}  // namespace qlt
