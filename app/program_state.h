// Every process-wide value of QLT back to its load-time state, so that a program run (and every
// test fixture) starts as a freshly loaded program would.
#pragma once

namespace qlt {

// The settings record, the handles table, the MIDI input buffers and Sound Blaster port, the
// mouse layer's flag, the FM kit's data, the drills' process-wide state, the settings snapshot,
// the records' state, the wiring record (emptied) and the run's end-of-run step (EndOfRun).
void ResetProgramState();

}  // namespace qlt
