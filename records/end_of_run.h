// The end-of-run step the exercise run calls after every judged answer: once the run has
// presented its drills, the score is stored and the summary panel shown.
#pragma once

#include <cstdint>

#include "records/run_facts.h"

namespace qlt {

// 0 while the run goes on (nothing shown or stored); at its end the record is appended and the
// post-exercise panel answers: 1 NEXT (a new run of the exercise), -1 EXIT.
int16_t EndOfRun(const RunCounts& counts);

}  // namespace qlt
