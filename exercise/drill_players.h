// The five drill players, the "play" actions of the drill sequences: a melody (first note shown
// on the instrument), the same never shown, a chord (all notes together), the same with the
// first note shown, and an arpeggio (notes enter one by one and are held). Input cuts them short.
#pragma once

#include <cstdint>

#include "core/note_sequence.h"

namespace qlt {

// Chord notes start this far apart.
inline constexpr int kChordNoteGap_ms = 5;

// Each sets drillNoteCount to 1 and adds 1 for every further note it sounds. A sequence of count
// 0 sounds nothing and answers 0.

// The notes one after another; the first shown on the instrument when showFirstNote is on and
// the exercise is not the single-note one. Input after a note ends the melody. Answers the
// index where it stopped, the count when every note sounded.
int16_t PlayMelodyShown(const NoteSequence& seq);
// The same, never showing a note.
int16_t PlaySequencePlain(const NoteSequence& seq);
// Notes 1 ... count - 1 started 5 ms apart, note 0 last for one duration, then the rest stopped;
// on FM each note has its own voice (note 0 the voice after the others). On the speaker the
// notes sound one after another. Answers the count.
int16_t PlayChordTogether(const NoteSequence& seq);
// PlayChordTogether with the first note shown on the instrument when showFirstNote is on.
int16_t PlayChordShown(const NoteSequence& seq);
// The notes enter one duration apart and all are held to the end (input stops further notes
// from entering); the first shown unless the exercise is an identity one. On the speaker:
// PlaySequencePlain. Answers the count.
int16_t PlayArpeggioShown(const NoteSequence& seq);

extern const DrillPlayAction kPlayMelodyShown;
extern const DrillPlayAction kPlaySequencePlain;
extern const DrillPlayAction kPlayChordTogether;
extern const DrillPlayAction kPlayChordShown;
extern const DrillPlayAction kPlayArpeggioShown;

}  // namespace qlt
