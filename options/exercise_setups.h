// The set-up procedures of the sixteen exercise kinds, as the program wired them (the exercise
// layer above builds them; core/wiring.h): the option set, the menus and the settings files,
// which lie below that layer, find a kind's procedure here, and the kind of the procedure the
// option set holds. A kind whose procedure is not wired is a WiringError.
#pragma once

#include <cstdint>

#include "core/option_set_record.h"
#include "core/wiring.h"

namespace qlt {

inline constexpr int16_t kMelodyExercise = 1;  // the current exercise of a new option set

// The kind's procedure, or nullptr for a number outside 0-15.
ExerciseSetupProc ExerciseSetupFor(int16_t kind);
// The kind whose procedure this is, or -1 (null, or no kind's).
int16_t ExerciseNumberOf(ExerciseSetupProc setup);
// Calls the kind's procedure; answers 1 when it ran, 0 for a number outside 0-15.
int16_t RunExerciseSetup(int16_t kind);

}  // namespace qlt
