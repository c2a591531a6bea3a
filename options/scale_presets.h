// The named preset scales of the scale dialog: fourteen rows of twelve degree flags (semitones
// above the tonic) with their list labels.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qlt {

struct ScalePreset {
  const char* label = nullptr;
  std::array<int16_t, 12> degrees{};
};

inline constexpr int kScalePresetCount = 14;
extern const std::array<ScalePreset, kScalePresetCount> ScalePresets;

// True when the preset's twelve flags equal the twelve flags given, flag by flag (any non-zero
// flag counts as set).
bool PresetMatches(const ScalePreset& preset, std::span<const int16_t> degrees);

}  // namespace qlt
