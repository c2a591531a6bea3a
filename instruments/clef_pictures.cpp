// The clef pictures as rows of 40 bits.
#include "instruments/clef_pictures.h"

#include <cstddef>

namespace qlt {
namespace {

// Turns two clefs, written as 50 row numbers each, into the byte tables that DrawBitmap takes.
// Picture cuts each 40-bit row into five bytes, highest first, by shifts of 32, 24, 16, 8 and 0,
// so bit 39 becomes the leftmost pixel. Treble row 3, 0x00003C0000, gives the bytes 00 00 3C 00 00
// and lights columns 18 to 21. A list with fewer than 50 rows still compiles and is filled up with
// blank rows.
constexpr ClefPicture Picture(const uint64_t (&rows)[kClefPictureHeight]) {
  ClefPicture picture{};
  for (size_t i = 0; i < kClefPictureHeight; ++i) {
    for (size_t b = 0; b < kClefPictureRowBytes; ++b) {
      picture[i * kClefPictureRowBytes + b] = static_cast<uint8_t>(rows[i] >> (32 - 8 * b));
    }
  }
  return picture;
}

// Bit 39 is clear and the other 39 are set: a line leaves column 0 blank and runs from column 1 to
// 39.
constexpr uint64_t kLine = 0x7FFFFFFFFF;

}  // namespace

// Rows 7 to 39 all have bit 38 set, which forms the closing bar in column 1. The clef itself
// reaches beyond the lines, from row 3 to row 46.
const ClefPicture TrebleClefPicture = Picture({
    0x0000000000, 0x0000000000, 0x0000000000, 0x00003C0000, 0x00007E0000,  // 0-4
    0x0000C30000, 0x0001818000, kLine,        0x4001818000, 0x4001818000,  // 5-9
    0x4001818000, 0x4001830000, 0x4001860000, 0x40018C0000, 0x4001B80000,  // 10-14
    kLine,        0x4007C00000, 0x401EC00000, 0x4078C00000, 0x40E0E00000,  // 15-19
    0x41C0600000, 0x4380700000, 0x4700300000, kLine,        0x4E00380000,  // 20-24
    0x4E007F0000, 0x4E00FFC000, 0x4E0198E000, 0x4E03187000, 0x4E061C3800,  // 25-29
    0x4E060C1C00, kLine,        0x47030E1C00, 0x4381861800, 0x41C0C73800,  // 30-34
    0x40F0037000, 0x407E03E000, 0x401FFFC000, 0x4003FF8000, kLine,         // 35-39
    0x0000030000, 0x0000030000, 0x0001C30000, 0x0003E30000, 0x0003E30000,  // 40-44
    0x0001C60000, 0x0000FC0000, 0x0000000000, 0x0000000000, 0x0000000000,  // 45-49
});

// The dots are the 0C and 1E bytes in rows 10 to 13 and 17 to 20, on either side of the line in
// row 15.
const ClefPicture BassClefPicture = Picture({
    0x0000000000, 0x0000000000, 0x0000000000, 0x0000000000, 0x0000000000,  // 0-4
    0x0000000000, 0x0000000000, kLine,        0x43FFE00000, 0x4701F00000,  // 5-9
    0x4C00780C00, 0x58003C1E00, 0x58001C1E00, 0x5BC00E0C00, 0x5FE00E0000,  // 10-14
    kLine,        0x47E0070000, 0x43C0070C00, 0x4000071E00, 0x4000071E00,  // 15-19
    0x4000070C00, 0x4000070000, 0x4000070000, kLine,        0x40000E0000,  // 20-24
    0x40000E0000, 0x40001C0000, 0x40001C0000, 0x4000380000, 0x4000380000,  // 25-29
    0x4000F00000, kLine,        0x4003C00000, 0x4007000000, 0x401E000000,  // 30-34
    0x4078000000, 0x41E0000000, 0x4000000000, 0x4000000000, kLine,         // 35-39
    0x0000000000, 0x0000000000, 0x0000000000, 0x0000000000, 0x0000000000,  // 40-44
    0x0000000000, 0x0000000000, 0x0000000000, 0x0000000000, 0x0000000000,  // 45-49
});

}  // namespace qlt
