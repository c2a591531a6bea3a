// Choosing the notes of single-note and melody drills, and the first note or moving root of a
// drill: a step from the previous note (now and then a leap), or a note at random in the range.
#pragma once

#include <cstdint>

#include "core/note_sequence.h"
#include "core/option_set_record.h"

namespace qlt {

// Candidates tried at each width of StepNote, and draws of RandomRangeNote.
inline constexpr int kStepTriesPerWidth = 102;
inline constexpr int kRandomRangeDraws = 1002;

// The next note after previous: the tonic when the range is one note; else one draw in 16 makes
// the call a leap anywhere in the range, the others step 1 ... maxStep in the current direction.
// After 102 rejected candidates the direction turns and the width doubles, then triples; after
// that the last candidate stands, kept to notes 1-127 but maybe outside the scale or range.
int16_t StepNote(const OptionSet& options, int16_t previous, int16_t maxStep);
// A note anywhere in the range that IsDrillNote accepts after previous, at most 1002 draws (the
// last stands); the tonic when the range is one note.
int16_t RandomRangeNote(const OptionSet& options, int16_t previous);
// The drill's first note (also a moving root), stepped from the first note of "old sequence"
// (by 7 at most, or at random with option PP). A reference that is no drill note after the tonic
// (empty, the tonic itself, out of the scale or range) is replaced by the lowest note, in "old
// sequence" too.
int16_t PickFirstNote(const OptionSet& options, NoteSequence& drill);

}  // namespace qlt
