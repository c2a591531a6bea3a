// Chord voicing with inversions.
#include "theory/chord_notes.h"

#include <algorithm>
#include <cstddef>

namespace qlt {

ChordVoicing ChordNotes(int16_t root, std::span<const int16_t> formula, int16_t count,
                        int16_t inversion) {
  ChordVoicing notes{};
  // Limiting n to both the formula's length and the voicing's size keeps every index below in
  // range, and a negative count gives no notes.
  const int n =
      std::clamp(int{count}, 0, static_cast<int>(std::min<size_t>(formula.size(), notes.size())));
  const int k = (inversion >= 0 && inversion < n) ? inversion : 0;
  // Root 60 with offsets 0, 4, 7 in inversion 1 gives 64, 67 and then 60 + 12 = 72.
  for (int i = 0; i < n; ++i) {
    const int from = k + i;
    const int offset =
        from < n ? formula[static_cast<size_t>(from)] : formula[static_cast<size_t>(from - n)] + 12;
    notes[static_cast<size_t>(i)] = static_cast<int16_t>(root + offset);
  }
  return notes;
}

ChordVoicing ChordNotes(int16_t root, const FormulaRow& row, int16_t count, int16_t inversion) {
  return ChordNotes(root, std::span<const int16_t>(row.offsets), count, inversion);
}

}  // namespace qlt
