// The drill generators: a new single note, melody or family drill (interval, chord, scale) from
// the option set, drawn again while it repeats the previous drill, within a retry limit.
#pragma once

#include <cstdint>

#include "core/note_sequence.h"
#include "core/option_set_record.h"
#include "theory/families.h"

namespace qlt {

// Drills made at most before a repeat stands (single notes and melodies).
inline constexpr int kMostNoteDrills = 26;
// Melody lengths the generator makes; a record from a file may hold any length.
inline constexpr int16_t kShortestMelody = 2;
inline constexpr int16_t kLongestMelody = 16;

// melodyLength kept to 2-16.
int16_t MelodyLength(const OptionSet& options);

// Retries a family drill may make after the first: intervals 25 with four or more included rows,
// else 1; the other families 25 with four or more, 1 with three, 0 with two or fewer.
int16_t FamilyRetryLimit(Family family, int16_t included);

// Single notes and melodies are never inverted: currentInversion becomes 0.
void GenerateSingleNote(OptionSet& options, NoteSequence& drill, const NoteSequence& previous);
void GenerateMelody(OptionSet& options, NoteSequence& drill, const NoteSequence& previous);
// Sets drillAnswerIndex and the option set's currentInversion. An empty included list (only a
// damaged record has one) gives the table's first row; no valid inversion gives root position.
// A drill that would reach past note 127 is moved down by octaves; a playback drill that would
// not lie on the instrument shown is moved by octaves onto it (the root kept in the drill range
// where a move allows).
void GenerateFamilyDrill(Family family, OptionSet& options, NoteSequence& drill,
                         const NoteSequence& previous);

// The gen actions, on the current option set ("config"; without one the drill is left as it is).
extern const DrillGenAction kSingleNoteGenerator;
extern const DrillGenAction kMelodyGenerator;
const DrillGenAction& FamilyGenerator(Family family);

}  // namespace qlt
