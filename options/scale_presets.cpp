// The preset scales.
#include "options/scale_presets.h"

namespace qlt {
namespace {

// Turns lists of semitones above the tonic into tables of twelve flags and tests given flags
// against them. Degrees starts from zeros and sets flag s for each listed semitone, so {0, 2, 4}
// gives 1, 0, 1, 0, 1 and then zeros; a semitone indexes the array directly and must lie in 0 to
// 11. PresetMatches compares set against not set, so a flag of 5 equals a flag of 1.
constexpr std::array<int16_t, 12> Degrees(std::initializer_list<int> semitones) {
  std::array<int16_t, 12> flags{};
  for (int s : semitones) flags[static_cast<size_t>(s)] = 1;
  return flags;
}

}  // namespace

// Rows 0 and 7, and rows 1 and 12, hold the same degrees: both of a pair light up together.
const std::array<ScalePreset, kScalePresetCount> ScalePresets = {{
    {"major          ", Degrees({0, 2, 4, 5, 7, 9, 11})},
    {"natural minor     ", Degrees({0, 2, 3, 5, 7, 8, 10})},
    {"harmonic minor    ", Degrees({0, 2, 3, 5, 7, 8, 11})},
    {"melodic minor \x18", Degrees({0, 2, 3, 5, 7, 9, 11})},
    {"pentatonic        ", Degrees({0, 2, 4, 7, 9})},
    {"whole tone        ", Degrees({0, 2, 4, 6, 8, 10})},
    {"chromatic         ", Degrees({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
    {"ionian mode       ", Degrees({0, 2, 4, 5, 7, 9, 11})},
    {"dorian mode       ", Degrees({0, 2, 3, 5, 7, 9, 10})},
    {"phrygian mode     ", Degrees({0, 1, 3, 5, 7, 8, 10})},
    {"lydian mode       ", Degrees({0, 2, 4, 6, 7, 9, 11})},
    {"mixolydian mode   ", Degrees({0, 2, 4, 5, 7, 9, 10})},
    {"aeolian mode      ", Degrees({0, 2, 3, 5, 7, 8, 10})},
    {"locrian mode      ", Degrees({0, 1, 3, 5, 6, 8, 10})},
}};

bool PresetMatches(const ScalePreset& preset, std::span<const int16_t> degrees) {
  // A shorter span never matches; a longer one is judged by its first twelve flags.
  if (degrees.size() < preset.degrees.size()) return false;
  for (size_t d = 0; d < preset.degrees.size(); ++d) {
    if ((preset.degrees[d] != 0) != (degrees[d] != 0)) return false;
  }
  return true;
}

}  // namespace qlt
