// What the records read from the exercise run above them: the exercise panel's counters, the
// current exercise and the notes of its drill. The program installs the sources at start.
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
  RunCounters (*counters)() = nullptr;       // the panel's counters of the run
  int16_t (*currentExercise)() = nullptr;    // the current exercise, 0-15
  int16_t (*drillNotes)() = nullptr;         // notes of the drill in "main sequence"
  int16_t (*setUpExercise)(int16_t) = nullptr;  // sets up an exercise kind: 1 when it ran
};

void InstallRunFacts(const RunFacts& facts);
const RunFacts& InstalledRunFacts();

// The installed sources, or what a program without an exercise run shows: zero counters, the
// Melody exercise (the default current exercise), one note.
RunCounters CurrentRunCounters();
int16_t CurrentExerciseNumber();
int16_t CurrentDrillNotes();
// Sets up the exercise of that number; any number outside 0-15 sets up exercise 1 (Melody).
void SetUpExerciseNumber(int16_t number);

inline constexpr int16_t kExerciseCount = 16;
inline constexpr int16_t kDefaultExercise = 1;  // Melody

}  // namespace qlt
