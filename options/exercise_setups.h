// The set-up procedures of the sixteen exercise kinds, installed at start by the program (the
// exercise layer above builds them): the option set, the menus and the settings files, which lie
// below that layer, find a kind's procedure here, and the kind of the procedure the option set
// holds.
#pragma once

#include <array>
#include <cstdint>

#include "core/option_set_record.h"

namespace qlt {

inline constexpr int16_t kExerciseKinds = 16;
inline constexpr int16_t kMelodyExercise = 1;  // the current exercise of a new option set

using ExerciseSetupTable = std::array<ExerciseSetupProc, kExerciseKinds>;

// Replaces the table (entries may be null: that kind cannot be set up yet).
void InstallExerciseSetups(const ExerciseSetupTable& setups);
// Empties the table.
void ClearExerciseSetups();
// The kind's procedure, or nullptr (none installed, or a number outside 0-15).
ExerciseSetupProc ExerciseSetupFor(int16_t kind);
// The kind whose procedure this is, or -1.
int16_t ExerciseNumberOf(ExerciseSetupProc setup);
// Calls the kind's procedure when there is one; answers 1 when it ran, 0 when not.
int16_t RunExerciseSetup(int16_t kind);

}  // namespace qlt
