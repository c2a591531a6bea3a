// Degrees, scale membership and the drill-note test.
#include "theory/scale_degrees.h"

#include <algorithm>
#include <cstddef>

namespace qlt {
namespace {

// Reduces notes to degrees and tests them against an option set's scale flags and range. The
// overloads without an option set ask DrillOptions on each call, so they follow a change of the
// current set.
int16_t KeptToNotes(int value) {
  return static_cast<int16_t>(std::clamp(value, int{kLowestDrillNote}, int{kHighestDrillNote}));
}

}  // namespace

const OptionSet& DrillOptions() {
  if (const OptionSet* options = CurrentOptions()) return *options;
  static const OptionSet none{};
  return none;
}

int16_t DegreeOf(int16_t note, int16_t tonic) {
  // The remainder takes the sign of the difference: note 59 over tonic 60 gives -1, which becomes
  // 11. The result can therefore index the twelve scale flags directly.
  const int remainder = (int{note} - int{tonic}) % 12;
  return static_cast<int16_t>(remainder < 0 ? remainder + 12 : remainder);
}

int16_t DegreeOf(int16_t note) { return DegreeOf(note, DrillOptions().rootNote); }

int16_t InScale(const OptionSet& options, int16_t note) {
  return options.scaleDegrees[static_cast<size_t>(DegreeOf(note, options.rootNote))];
}

int16_t InScale(int16_t note) { return InScale(DrillOptions(), note); }

NoteRange DrillRange(const OptionSet& options) {
  // The ends are ordered before they are clamped: 72 and 48 become 48 to 72, and 0 and 0 become 1
  // to 1.
  const auto [low, high] = std::minmax(options.lowNote, options.highNote);
  return NoteRange{KeptToNotes(low), KeptToNotes(high)};
}

int16_t DrillTonic(const OptionSet& options) { return KeptToNotes(options.rootNote); }

int16_t IsDrillNote(const OptionSet& options, int16_t previous, int16_t candidate) {
  const NoteRange range = DrillRange(options);
  // A previous note of 0 excludes nothing, because the range starts at 1 or higher.
  return static_cast<int16_t>(candidate != previous && InScale(options, candidate) != 0 &&
                              range.low <= candidate && candidate <= range.high);
}

int16_t IsDrillNote(int16_t previous, int16_t candidate) {
  return IsDrillNote(DrillOptions(), previous, candidate);
}

}  // namespace qlt
