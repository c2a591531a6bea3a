// The finished run, the drill's notes and the current exercise.
#include "records/run_facts.h"

#include "core/handles.h"
#include "core/note_sequence.h"
#include "core/option_set_record.h"
#include "options/exercise_setups.h"

namespace qlt {
namespace {

// Keeps the counters of the last finished run, and looks up the drill and the exercise afresh at
// each call.
RunCounts g_finished;

}  // namespace

void SetFinishedRun(const RunCounts& counts) { g_finished = counts; }

// Refers to the stored counters themselves, so a later SetFinishedRun changes what a held
// reference shows.
const RunCounts& FinishedRun() { return g_finished; }

int16_t CurrentDrillNotes() {
  const auto* main = Lookup<const NoteSequence>("main sequence");
  return main != nullptr ? main->count : 1;
}

int16_t CurrentExerciseNumber() {
  const OptionSet* options = CurrentOptions();
  const int16_t kind = options != nullptr ? ExerciseNumberOf(options->exerciseSetup) : -1;
  return kind >= 0 ? kind : kMelodyExercise;
}

}  // namespace qlt
