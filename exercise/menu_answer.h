// The answer collector of the identity exercises (kinds 9-15): the user names the drill by
// picking a row of the answer menu.
#pragma once

#include <cstdint>

#include "core/note_sequence.h"

namespace qlt {

// 1 the row picked was right, 0 it was wrong, -1 the run is to end (STOP, a confirmed menu, an
// event of an unknown kind). Every key replays the drill; MIDI notes are ignored.
int16_t CollectMenuAnswer(NoteSequence& drill, NoteSequence& answer);
extern const DrillCollectAction kMenuAnswerCollector;  // "menu answer"

}  // namespace qlt
