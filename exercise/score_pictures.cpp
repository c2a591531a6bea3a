// The exercise panel's pictures.
#include "exercise/score_pictures.h"

#include <string_view>

namespace qlt {
namespace {

// A score picture from 32-bit rows (rows past the list are 0).
constexpr ScorePicture FromRows(std::initializer_list<uint32_t> rows) {
  ScorePicture bits{};
  size_t i = 0;
  for (uint32_t row : rows) {
    for (size_t b = 0; b < 4; ++b) bits[i * 4 + b] = static_cast<uint8_t>(row >> (24 - 8 * b));
    ++i;
  }
  return bits;
}

// A cell picture drawn as text, '#' for a set pixel.
constexpr CellPicture FromArt(std::initializer_list<std::string_view> rows) {
  CellPicture bits{};
  size_t y = 0;
  for (std::string_view row : rows) {
    for (size_t x = 0; x < row.size() && x < static_cast<size_t>(kCellPictureW); ++x) {
      if (row[x] == '#') bits[y * 3 + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
    }
    ++y;
  }
  return bits;
}

constexpr uint32_t kStem = 0x00004000;

}  // namespace

const ScorePicture kRightAnswerPicture =
    FromRows({0, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem,
              kStem, 0x003F4000, 0x007FC000, 0x00FFC000, 0x007F8000, 0x003F0000});

const ScorePicture kMistakePicture =
    FromRows({0, kStem, kStem, kStem, 0x00008000, 0x0001F000, 0x00002000, kStem, 0x00008000,
              0x0001F000, 0x00002000, kStem, kStem, 0x003F4000, 0x007FC000, 0x00FFC000,
              0x007F8000, 0x003F0000});

const CellPicture kFilledNotePicture = FromArt({
    "...................",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "......#######......",
    "....#########......",
    "...##########......",
    "...#########.......",
    "....#######........",
    ".....#####.........",
});

const CellPicture kHollowNotePicture = FromArt({
    "...................",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "...........##......",
    "......#######......",
    "....##.....##......",
    "...##......##......",
    "...##.....##.......",
    "....##...##........",
    ".....#####.........",
});

const CellPicture kFilledBrokenNotePicture = FromArt({
    "...................",
    "...........##......",
    "...........##......",
    "...........##......",
    "..........##.......",
    ".........######....",
    "............##.....",
    "...........##......",
    "..........##.......",
    ".........######....",
    "............##.....",
    "...........##......",
    "...........##......",
    "......#######......",
    "....#########......",
    "...##########......",
    "...#########.......",
    "....#######........",
    ".....#####.........",
});

const CellPicture kHollowBrokenNotePicture = FromArt({
    "...................",
    "...........##......",
    "...........##......",
    "...........##......",
    "..........##.......",
    ".........######....",
    "............##.....",
    "...........##......",
    "..........##.......",
    ".........######....",
    "............##.....",
    "...........##......",
    "...........##......",
    "......#######......",
    "....##.....##......",
    "...##......##......",
    "...##.....##.......",
    "....##...##........",
    ".....#####.........",
});

}  // namespace qlt
