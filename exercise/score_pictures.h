// The pictures of the exercise panel: the two 30 x 20 score icons (a quarter note, and the same
// note with a broken stem) and the 19 x 20 notes of the drill display (filled and hollow, each
// plain or with a zig-zag stem).
#pragma once

#include <array>
#include <cstdint>

namespace qlt {

inline constexpr int kScorePictureW = 30;
inline constexpr int kScorePictureH = 20;
inline constexpr int kCellPictureW = 19;
inline constexpr int kCellPictureH = 20;

// Rows of ceil(width / 8) bytes, most significant bit leftmost, as DrawBitmap takes them.
using ScorePicture = std::array<uint8_t, 4 * kScorePictureH>;
using CellPicture = std::array<uint8_t, 3 * kCellPictureH>;

extern const ScorePicture kRightAnswerPicture;
extern const ScorePicture kMistakePicture;

extern const CellPicture kFilledNotePicture;
extern const CellPicture kHollowNotePicture;
extern const CellPicture kFilledBrokenNotePicture;
extern const CellPicture kHollowBrokenNotePicture;

}  // namespace qlt
