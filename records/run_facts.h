// What the records read of the exercise run: the counters of the run just finished (handed to
// the end-of-run step), the notes of the drill and the current exercise.
#pragma once

#include <cstdint>

namespace qlt {

// The counters of one run (the exercise panel's): right answers, mistakes, drills presented and
// replays asked for.
struct RunCounts {
  int16_t correct = 0;
  int16_t mistakes = 0;
  int16_t presented = 0;
  int16_t replays = 0;
};

// The run the end-of-run step stores and shows; the printed report reads it. Zero before any.
void SetFinishedRun(const RunCounts& counts);
const RunCounts& FinishedRun();

// The notes of the drill in "main sequence" (1 when there is none).
int16_t CurrentDrillNotes();
// The kind of the set-up procedure the option set "config" holds; Melody when it holds none.
int16_t CurrentExerciseNumber();

}  // namespace qlt
