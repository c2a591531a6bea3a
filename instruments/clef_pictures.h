// The two clef pictures of the clef column: five staff lines closed by a bar on the left, with a
// treble clef curled round the G line or a bass clef with its dots beside the F line.
#pragma once

#include <array>
#include <cstdint>

namespace qlt {

inline constexpr int16_t kClefPictureWidth = 40;
inline constexpr int16_t kClefPictureHeight = 50;
inline constexpr int kClefPictureRowBytes = 5;

using ClefPicture = std::array<uint8_t, kClefPictureHeight * kClefPictureRowBytes>;

// Rows of five bytes, most significant bit of the first byte leftmost; lines on rows 7, 15, 23,
// 31 and 39.
extern const ClefPicture TrebleClefPicture;
extern const ClefPicture BassClefPicture;

}  // namespace qlt
