// The table of installed exercise set-up procedures.
#include "options/exercise_setups.h"

namespace qlt {
namespace {

ExerciseSetupTable& Table() {
  static ExerciseSetupTable table{};
  return table;
}

}  // namespace

void InstallExerciseSetups(const ExerciseSetupTable& setups) { Table() = setups; }

void ClearExerciseSetups() { Table().fill(nullptr); }

ExerciseSetupProc ExerciseSetupFor(int16_t kind) {
  if (kind < 0 || kind >= kExerciseKinds) return nullptr;
  return Table()[static_cast<size_t>(kind)];
}

int16_t ExerciseNumberOf(ExerciseSetupProc setup) {
  if (setup == nullptr) return -1;
  for (int16_t kind = 0; kind < kExerciseKinds; ++kind) {
    if (Table()[static_cast<size_t>(kind)] == setup) return kind;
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
