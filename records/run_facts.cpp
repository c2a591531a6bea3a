// The installed sources of the run's counters and the current exercise.
#include "records/run_facts.h"

#include "core/handles.h"
#include "core/note_sequence.h"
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
  const int16_t kind = options != nullptr ? ExerciseNumberOf(options->exerciseSetup) : -1;
  return kind >= 0 ? kind : kMelodyExercise;
}

int16_t CurrentDrillNotes() {
  const Handle main = GetHandle("main sequence");
  if (!main) return 1;
  return static_cast<const NoteSequence*>(main.instance)->count;
}

}  // namespace qlt
