// The installed sources of the run's counters and the current exercise.
#include "records/run_facts.h"

#include "core/option_set_record.h"
#include "options/exercise_setups.h"

namespace qlt {
namespace {

RunFacts g_facts;

}  // namespace

void InstallRunFacts(const RunFacts& facts) { g_facts = facts; }

const RunFacts& InstalledRunFacts() { return g_facts; }

RunCounters CurrentRunCounters() { return g_facts.counters ? g_facts.counters() : RunCounters{}; }

int16_t CurrentExerciseNumber() {
  const OptionSet* options = CurrentOptions();
  const int16_t kind = options != nullptr ? ExerciseKindOf(options->exerciseSetup) : -1;
  return kind >= 0 ? kind : kMelodyExercise;
}

int16_t CurrentDrillNotes() { return g_facts.drillNotes ? g_facts.drillNotes() : 1; }

}  // namespace qlt
