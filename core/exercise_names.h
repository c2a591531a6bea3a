// The exercises as the Exercises and Progress menus name them: eight entries, the two chord
// entries each opening a second list of chord sizes. Every other place that names an exercise
// for the user (the teacher's report, its charts) takes the name from here, so it reads as the
// menus do.
#pragma once

#include <cstdint>
#include <string>

namespace qlt {

// The menus' labels as they stand (padded), each list ended by nullptr.
extern const char* const kExerciseMenuLabels[9];
extern const char* const kChordSizeMenuLabels[6];

// An exercise kind (0-15) by the menu entries that lead to it, without the padding: "Interval",
// "Chord Composition: 7ths"; "" for a number outside 0-15.
std::string ExerciseMenuName(int16_t kind);

}  // namespace qlt
