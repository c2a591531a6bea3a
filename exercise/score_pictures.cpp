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
    // The top byte is stored first, so bit 31 is the leftmost pixel. The picture is 30 wide, which
    // leaves the lowest two bits of a row as padding.
    for (size_t b = 0; b < 4; ++b) bits[i * 4 + b] = static_cast<uint8_t>(row >> (24 - 8 * b));
    ++i;
  }
  return bits;
}

// The cell pictures are drawn as text, '#' for a set pixel: a stem of 13 rows over a head of 6.
using StemArt = std::array<std::string_view, 13>;
using HeadArt = std::array<std::string_view, 6>;

// The stem fills columns 11 and 12, where the right side of the head's upper rows meets it.
constexpr StemArt kPlainStem = {
    "...................", "...........##......", "...........##......", "...........##......",
    "...........##......", "...........##......", "...........##......", "...........##......",
    "...........##......", "...........##......", "...........##......", "...........##......",
    "...........##......",
};

// The same stem with a zig-zag across it.
constexpr StemArt kBrokenStem = {
    "...................", "...........##......", "...........##......", "...........##......",
    "..........##.......", ".........######....", "............##.....", "...........##......",
    "..........##.......", ".........######....", "............##.....", "...........##......",
    "...........##......",
};

constexpr HeadArt kFilledHead = {
    "......#######......", "....#########......", "...##########......",
    "...#########.......", "....#######........", ".....#####.........",
};

// Has the same outline as the filled head, so the two can be swapped without the note changing
// shape.
constexpr HeadArt kHollowHead = {
    "......#######......", "....##.....##......", "...##......##......",
    "...##.....##.......", "....##...##........", ".....#####.........",
};

// Only sets bits, so the picture must start zeroed. A row takes 3 bytes: column 11 falls in byte 1
// with mask 0x10.
constexpr void SetRow(CellPicture& bits, size_t y, std::string_view row) {
  for (size_t x = 0; x < row.size() && x < static_cast<size_t>(kCellPictureW); ++x) {
    if (row[x] == '#') bits[y * 3 + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
  }
}

// The head starts at row 13, right below the stem. Together they fill 19 of the 20 rows, and the
// last stays blank.
constexpr CellPicture Note(const StemArt& stem, const HeadArt& head) {
  CellPicture bits{};
  for (size_t y = 0; y < stem.size(); ++y) SetRow(bits, y, stem[y]);
  for (size_t y = 0; y < head.size(); ++y) SetRow(bits, stem.size() + y, head[y]);
  return bits;
}

// Bit 14, which is column 17 counted from the left.
constexpr uint32_t kStem = 0x00004000;

}  // namespace

const ScorePicture kRightAnswerPicture =
    FromRows({0, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem, kStem,
              0x003F4000, 0x007FC000, 0x00FFC000, 0x007F8000, 0x003F0000});

// Matches the right-answer picture row for row, except that rows 4 to 6 and 8 to 10 swap the stem
// for a zig-zag reaching from column 15 to 19.
const ScorePicture kMistakePicture = FromRows(
    {0, kStem, kStem, kStem, 0x00008000, 0x0001F000, 0x00002000, kStem, 0x00008000, 0x0001F000,
     0x00002000, kStem, kStem, 0x003F4000, 0x007FC000, 0x00FFC000, 0x007F8000, 0x003F0000});

const CellPicture kFilledNotePicture = Note(kPlainStem, kFilledHead);
const CellPicture kHollowNotePicture = Note(kPlainStem, kHollowHead);
const CellPicture kFilledBrokenNotePicture = Note(kBrokenStem, kFilledHead);
const CellPicture kHollowBrokenNotePicture = Note(kBrokenStem, kHollowHead);

}  // namespace qlt
