// What the records read from the exercise run above them: the exercise panel's counters and the
// notes of the drill; and the current exercise. The program installs the sources at start.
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
  int16_t (*drillNotes)() = nullptr;    // notes of the drill in "main sequence"
};

void InstallRunFacts(const RunFacts& facts);
const RunFacts& InstalledRunFacts();

// The installed sources, or what a program without an exercise run shows: zero counters, one
// note.
RunCounters CurrentRunCounters();
int16_t CurrentDrillNotes();
// The kind of the set-up procedure the option set "config" holds; Melody when it holds none.
int16_t CurrentExerciseNumber();

}  // namespace qlt
