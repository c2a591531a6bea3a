// The judge every exercise kind installs: an answer is right so far when its notes, as far as it
// goes, are the drill's notes in order. The generators use it to spot a repeated drill.
#pragma once

#include <cstdint>

#include "core/note_sequence.h"

namespace qlt {

// 0 when the answer's first note is empty; else 1 when each of the answer's leading non-empty
// notes equals the drill's note at its place, else 0.
int16_t SameNotesSoFar(const NoteSequence& drill, const NoteSequence& answer);

extern const DrillEvalAction kSameNotesSoFar;

}  // namespace qlt
