// The finished run, the drill's notes and the current exercise.
#include "records/run_facts.h"

#include "core/handles.h"
#include "core/note_sequence.h"
#include "core/option_set_record.h"
#include "options/exercise_setups.h"

namespace qlt {
namespace {

RunCounts g_finished;

}  // namespace

void SetFinishedRun(const RunCounts& counts) { g_finished = counts; }

const RunCounts& FinishedRun() { return g_finished; }

int16_t CurrentDrillNotes() {
  const Handle main = GetHandle("main sequence");
  if (!main) return 1;
  return static_cast<const NoteSequence*>(main.instance)->count;
}

int16_t CurrentExerciseNumber() {
  const OptionSet* options = CurrentOptions();
  const int16_t kind = options != nullptr ? ExerciseNumberOf(options->exerciseSetup) : -1;
  return kind >= 0 ? kind : kMelodyExercise;
}

}  // namespace qlt
