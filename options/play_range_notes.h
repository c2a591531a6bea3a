// The range editor's play button: the lowest note, the root and the highest note of the drills,
// one after another.
#pragma once

#include <cstdint>

namespace qlt {

// Plays lowNote, rootNote and highNote of the option set for `duration` each; answers 1.
int16_t PlayRangeNotes();

}  // namespace qlt
