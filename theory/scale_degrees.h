// Notes against the current scale and range: the degree of a note above the tonic, whether the
// scale includes it, and whether it may be the next note of a drill.
#pragma once

#include <cstdint>

#include "core/option_set_record.h"

namespace qlt {

// MIDI note numbers a drill may hold: 0 means "no note" in a sequence and 128 up are no notes.
inline constexpr int16_t kLowestDrillNote = 1;
inline constexpr int16_t kHighestDrillNote = 127;

// (note - tonic) mod 12, in 0-11.
int16_t DegreeOf(int16_t note, int16_t tonic);
// The same with the tonic (rootNote) of the current option set.
int16_t DegreeOf(int16_t note);

// The scale flag of the note's degree (non-zero: in the scale).
int16_t InScale(const OptionSet& options, int16_t note);
int16_t InScale(int16_t note);

// The inclusive note range drills are drawn from. A record read from a file may hold anything,
// so the range is taken between its two ends whichever is lower and kept to notes 1-127.
struct NoteRange {
  int16_t low = kLowestDrillNote;
  int16_t high = kLowestDrillNote;
};
NoteRange DrillRange(const OptionSet& options);
// The tonic as a drill note: rootNote kept to 1-127.
int16_t DrillTonic(const OptionSet& options);

// 1 when candidate differs from previous, is in the scale and lies in the drill range; else 0.
int16_t IsDrillNote(const OptionSet& options, int16_t previous, int16_t candidate);
int16_t IsDrillNote(int16_t previous, int16_t candidate);

// The current option set ("config"); without one, a record with every field 0, so no note is in
// the scale.
const OptionSet& DrillOptions();

}  // namespace qlt
