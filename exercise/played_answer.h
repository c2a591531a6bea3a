// The answer collector of the playback exercises (kinds 0-8): the user plays the drill back,
// note by note, on the on-screen instrument or a MIDI keyboard; each note is judged as it comes.
#pragma once

#include <cstdint>

#include "core/handles.h"
#include "core/note_sequence.h"

namespace qlt {

// The echo of an answered MIDI note with option L: 2 seconds (input cuts it short).
inline constexpr int16_t kEchoAnswer_units = 200;

// 1 every drill note was answered in order, 0 at the first wrong note, -1 the run is to end
// (STOP, Esc, a confirmed menu, an event of an unknown kind). SKIP and ??? start the answer of
// the new drill at its first note; a key other than Esc replays the drill, keeping the notes
// answered so far; a right-button click on the instrument sounds a note without judging it once
// the drill was answered wrongly.
int16_t CollectPlayedAnswer(NoteSequence& drill, NoteSequence& answer);
extern const DrillCollectAction kPlayedAnswerCollector;  // "played answer"

// A MIDI note the input object still holds when an answer begins arrived before it (it cut the
// drill's playback short, or followed a wrong note): it is dropped with the flushed input, so
// no note is judged against a drill it was not played for.
void DropHeldNote(const Handle& input);

}  // namespace qlt
