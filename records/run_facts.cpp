// The installed sources of the run's counters and the current exercise.
#include "records/run_facts.h"

namespace qlt {
namespace {

RunFacts g_facts;

}  // namespace

void InstallRunFacts(const RunFacts& facts) { g_facts = facts; }

const RunFacts& InstalledRunFacts() { return g_facts; }

RunCounters CurrentRunCounters() { return g_facts.counters ? g_facts.counters() : RunCounters{}; }

int16_t CurrentExerciseNumber() {
  const int16_t number = g_facts.currentExercise ? g_facts.currentExercise() : kDefaultExercise;
  return number >= 0 && number < kExerciseCount ? number : kDefaultExercise;
}

int16_t CurrentDrillNotes() { return g_facts.drillNotes ? g_facts.drillNotes() : 1; }

void SetUpExerciseNumber(int16_t number) {
  if (number < 0 || number >= kExerciseCount) number = kDefaultExercise;
  if (g_facts.setUpExercise) g_facts.setUpExercise(number);
}

}  // namespace qlt
