// The wired exercise set-up procedures.
#include "options/exercise_setups.h"

#include <string>

namespace qlt {

// Maps exercise numbers to wired procedures and back, checking the range before the table is
// indexed, so that -1 or 16 gives nullptr.
ExerciseSetupProc ExerciseSetupFor(int16_t kind) {
  if (kind < 0 || kind >= kExerciseKinds) return nullptr;
  const ExerciseSetupProc setup = InstalledWiring().exerciseSetups[static_cast<size_t>(kind)];
  return Wired(setup, ("exerciseSetups[" + std::to_string(kind) + "]").c_str());
}

int16_t ExerciseNumberOf(ExerciseSetupProc setup) {
  if (setup == nullptr) return -1;
  // The lowest kind wins if two share a procedure; an unwired kind met before the match raises the
  // error.
  for (int16_t kind = 0; kind < kExerciseKinds; ++kind) {
    if (ExerciseSetupFor(kind) == setup) return kind;
  }
  return -1;
}

int16_t RunExerciseSetup(int16_t kind) {
  const ExerciseSetupProc setup = ExerciseSetupFor(kind);
  if (setup == nullptr) return 0;
  setup();
  return 1;
}

}  // namespace qlt
