// The option set's 262-byte image: 131 little-endian 16-bit words in the settings file's layout,
// built and read field by field (the record in memory has its own layout).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/option_set_record.h"

namespace qlt {

inline constexpr std::size_t kOptionWords = 131;
inline constexpr std::size_t kOptionImageBytes = kOptionWords * 2;  // 262
using OptionImage = std::array<uint8_t, kOptionImageBytes>;

// The four reference fields (name, words 0-1; itemLabels, 56-57; exerciseSetup, 118-119;
// identityAnswer, 128-129) never carry a memory address into an image:
// - File: each is written as 0 (the settings file; loading ignores them and rebuilds the
//   exercise from exerciseNumber). Words 9 and 116 are written as 4 and 1, their fixed values.
// - Snapshot: each is written as a reference tag, a small number (1, 2, 3 ...) given to each
//   distinct referent in the order this process first writes it, 0 for none. Two snapshots of
//   one run compare equal exactly when they refer to the same things, so the change test at
//   quit sees a changed exercise; the tag means nothing outside the run and never reaches a file.
enum class ImageUse { File, Snapshot };

OptionImage WriteOptionImage(const OptionSet& options, ImageUse use);
// Takes every word field from the image; the reference fields keep what the record holds.
void ReadOptionImage(OptionSet& options, const OptionImage& image);

// The 16-bit word at a word index of an image.
int16_t ImageWord(const OptionImage& image, std::size_t word);

}  // namespace qlt
