// Chord voicing: the notes of a formula row on a root, in an inversion (the lowest offsets move
// up an octave).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "theory/formula_tables.h"

namespace qlt {

using ChordVoicing = std::array<int16_t, kMaxFormulaNotes>;

// The count notes of the formula on the root in inversion k: offsets f[k] ... f[count - 1], then
// f[0] + 12 ... f[k - 1] + 12. Entries past count are 0. A count outside 0-8 is kept to it; an
// inversion outside 0 ... count - 1 (a wild run-time field) gives root position.
ChordVoicing ChordNotes(int16_t root, std::span<const int16_t> formula, int16_t count,
                        int16_t inversion);
ChordVoicing ChordNotes(int16_t root, const FormulaRow& row, int16_t count, int16_t inversion);

}  // namespace qlt
