// The process-wide drill state: where the last family drill's row stands among the included
// rows, and the direction melodies step in. (The drill's inversion is currentInversion of the
// option set.)
#pragma once

#include <cstdint>

namespace qlt {

// Position of the chosen row among the included rows (from 0), set by every family generator.
extern int16_t drillAnswerIndex;

enum class StepDirection : int16_t { Up, Down };
// Up when the program starts; StepNote turns it when a melody meets the end of the range or
// leaves the scale, and it stays turned for later calls.
extern StepDirection stepDirection;

// Both back to their start values (a new program run).
void ResetDrillState();

}  // namespace qlt
