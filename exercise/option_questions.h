// The YES/NO questions behind the Arpeggiation and Moving Root option items: each asks and sets
// its flag at once (1 for yes, 0 for no) and answers 1.
#pragma once

#include <cstdint>

namespace qlt {

// The questions' lines, each ended by a null entry.
extern const char* const kArpeggiationQuestion[];
extern const char* const kChordRootQuestion[];
extern const char* const kScaleRootQuestion[];
extern const char* const kMelodyRootQuestion[];

// The arpeggiation flag of the current kind's family.
int16_t AskArpeggiation();
// The moving-root flag of the current kind's family (intervals and chords).
int16_t AskChordMovingRoot();
// The scales' moving-root flag.
int16_t AskScaleMovingRoot();
// The melodies' moving-root flag.
int16_t AskMelodyMovingRoot();

}  // namespace qlt
