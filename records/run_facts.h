// What the records read from the exercise run: the exercise panel's counters (installed by the
// program at start, the panel lying above), the notes of the drill and the current exercise.
#pragma once

#include <cstdint>

namespace qlt {

// The counters of one run (the exercise panel's): right answers, mistakes, drills presented and
// replays asked for.
struct RunCounters {
  int16_t correct = 0;
  int16_t mistakes = 0;
  int16_t presented = 0;
  int16_t replays = 0;
};

struct RunFacts {
  RunCounters (*counters)() = nullptr;  // the panel's counters of the run
};

void InstallRunFacts(const RunFacts& facts);
const RunFacts& InstalledRunFacts();

// The installed source, or what a program without an exercise run shows: zero counters.
RunCounters CurrentRunCounters();
// The notes of the drill in "main sequence" (1 when there is none).
int16_t CurrentDrillNotes();
// The kind of the set-up procedure the option set "config" holds; Melody when it holds none.
int16_t CurrentExerciseNumber();

}  // namespace qlt
