// Judging an answer note by note.
#include "exercise/same_notes.h"

namespace qlt {

// Walks both sequences until the answer's first zero note or a mismatch: against 60, 64, 67, the
// answer 60, 64 gives 1 and 60, 65 gives 0.
int16_t SameNotesSoFar(const NoteSequence& drill, const NoteSequence& answer) {
  if (answer.entries[0].note == 0) return 0;
  for (size_t i = 0; i < answer.entries.size() && answer.entries[i].note != 0; ++i) {
    if (answer.entries[i].note != drill.entries[i].note) return 0;
  }
  return 1;
}

const DrillEvalAction kSameNotesSoFar{"same notes so far", SameNotesSoFar};

}  // namespace qlt
