// The note pictures, written as rows of 32 bits (the picture is 25 pixels wide): the head in
// columns 9-23, a ledger line in columns 8-24, a sharp or flat sign in columns 0-7.
#include "instruments/staff_note_pictures.h"

#include <cstddef>

namespace qlt {
namespace {

// Rows of 32 bits as the bytes DrawBitmap reads: the first byte the leftmost eight pixels.
template <size_t N>
struct Rows {
  // Filled when the program is compiled, row after row without gaps, so that row i starts at i *
  // kNotePictureRowBytes.
  std::array<uint8_t, N * kNotePictureRowBytes> bytes{};
  // The picture's height, taken from the type, so it can't differ from the number of rows stored.
  static constexpr int16_t kRows = N;
};

// N is deduced from the list in the braces, so a row added to a picture also changes its height. A
// longer picture therefore needs no other number edited here.
template <size_t N>
constexpr Rows<N> Picture(const uint32_t (&rows)[N]) {
  Rows<N> picture;
  for (size_t i = 0; i < N; ++i) {
    for (size_t b = 0; b < kNotePictureRowBytes; ++b) {
      // The shift brings the wanted byte to the bottom and the cast drops the rest. Row 0x7F180C00
      // becomes 7F, 18, 0C, 00. Splitting by shifts gives the same order on any processor, which
      // copying the integers' memory would not.
      picture.bytes[i * kNotePictureRowBytes + b] = static_cast<uint8_t>(rows[i] >> (24 - 8 * b));
    }
  }
  return picture;
}

// Seventeen pixels, one more than the head's columns on either side. The last byte's 80 is column
// 24, the last one inside the picture's width.
constexpr uint32_t kLedger = 0x00FFFF80;

// Nine rows with the head's centre in row 4. The other pictures repeat these rows, so a change to
// the head's shape has to be made in all of them.
constexpr auto kHead = Picture({0x00000000, 0x0007F000, 0x00180C00, 0x00200200, 0x00600300,
                                0x00200200, 0x00180C00, 0x0007F000, 0x00000000});
// The head's three lower bytes are unchanged and the sign is put in the top byte: 0x12000000 with
// 0x0007F000 gives 0x1207F000.
constexpr auto kHeadSharp = Picture({0x12000000, 0x1207F000, 0x7F180C00, 0x24200200, 0x24600300,
                                     0x24200200, 0xFE180C00, 0x4807F000, 0x48000000});
// The same head with the flat in the top byte. The sign ends with the head's last drawn row, so
// row 8 stays empty.
constexpr auto kHeadFlat = Picture({0x40000000, 0x4007F000, 0x5C180C00, 0x62200200, 0x42600300,
                                    0x42200200, 0x44180C00, 0x7807F000, 0x00000000});
// The ledger line takes the place of the head's centre row, row 4, and so passes through the head.
constexpr auto kOnLedger = Picture({0x00000000, 0x0007F000, 0x00180C00, 0x00200200, kLedger,
                                    0x00200200, 0x00180C00, 0x0007F000, 0x00000000});
// Row 4 joins the sign's 24 with the ledger's FFFF80, so the sign isn't broken where the line
// crosses the head.
constexpr auto kOnLedgerSharp = Picture({0x12000000, 0x1207F000, 0x7F180C00, 0x24200200, 0x24FFFF80,
                                         0x24200200, 0xFE180C00, 0x4807F000, 0x48000000});
// As with the sharp, row 4 holds both sign and ledger, here 42 followed by FFFF80.
constexpr auto kOnLedgerFlat = Picture({0x40000000, 0x4007F000, 0x5C180C00, 0x62200200, 0x42FFFF80,
                                        0x42200200, 0x44180C00, 0x7807F000, 0x00000000});
// Eleven rows: the nine of the plain head, then the ledger in row 9 under it and an empty row.
constexpr auto kAboveLedger =
    Picture({0x00000000, 0x0007F000, 0x00180C00, 0x00200200, 0x00600300, 0x00200200, 0x00180C00,
             0x0007F000, 0x00000000, kLedger, 0x00000000});
// Used for note 82 written as a flat, at the same step as the natural 83. The table asks for no
// sharp on this head, so there is no such picture.
constexpr auto kAboveLedgerFlat =
    Picture({0x40000000, 0x4007F000, 0x5C180C00, 0x62200200, 0x42600300, 0x42200200, 0x44180C00,
             0x7807F000, 0x00000000, kLedger, 0x00000000});
// Twenty rows with two ledgers, one through the head in row 4 and one in row 12, the eight pixels
// between staff lines.
constexpr auto kTopC =
    Picture({0x00000000, 0x0007F000, 0x00180C00, 0x00200200, kLedger, 0x00200200, 0x00180C00,
             0x0007F000, 0x00000000, 0,          0,          0,       kLedger,    0,
             0,          0,          0,          0,          0,       0});
// The ledger is row 0 and the head follows one row lower than in the plain picture, with its
// centre in row 5.
constexpr auto kBelowLedger = Picture({kLedger, 0x00000000, 0x0007F000, 0x00180C00, 0x00200200,
                                       0x00600300, 0x00200200, 0x00180C00, 0x0007F000, 0x00000000});
// The sign begins in the ledger's own row, so row 0 carries both. Used for note 39 written as a
// sharp.
constexpr auto kBelowLedgerSharp =
    Picture({0x127FFF80, 0x12000000, 0x1207F000, 0x7F180C00, 0x24200200, 0x24600300, 0x24200200,
             0xFE180C00, 0x4807F000, 0x48000000});
// Used for note 37 written as a flat, at the step of the natural 38, whose head it repeats.
constexpr auto kBelowLedgerFlat =
    Picture({0x40FFFF80, 0x40000000, 0x4007F000, 0x5C180C00, 0x62200200, 0x42600300, 0x42200200,
             0x44180C00, 0x7807F000, 0x00000000});
// Two ledgers, with the head's centre on the lower one in row 9. That is four rows below the
// centre in kBelowLedger, which is how notes 36 and 38 can share step 29 in the table.
constexpr auto kBottomC = Picture({kLedger, 0, 0, 0, 0, 0, 0x0007F000, 0x00180C00, 0x00200200,
                                   kLedger, 0x00200200, 0x00180C00, 0x0007F000, 0x00000000});
// The same fourteen rows as kBottomC, with the sign beside the head from row 5 down to the last
// row.
constexpr auto kBottomCSharp =
    Picture({kLedger, 0, 0, 0, 0, 0x12000000, 0x1207F000, 0x7F180C00, 0x24200200, 0x24FFFF80,
             0x24200200, 0xFE180C00, 0x4807F000, 0x48000000});

// Pairs a picture with its vertical step, so one picture serves many notes: kHead stands at step
// 27 for note 41 and at step 3 for note 79. Higher notes have smaller steps.
template <size_t N>
constexpr NotePicture At(const Rows<N>& rows, int16_t step) {
  // Only a pointer to the bytes is kept, so the rows must last as long as the table. The constants
  // above do; a temporary passed here would leave the pointer dangling.
  return NotePicture{rows.bytes.data(), kNotePictureWidth, Rows<N>::kRows, step};
}

// A white-key note: one picture for both variants.
constexpr NotePictureEntry Natural(NotePicture picture) { return {picture, picture}; }

}  // namespace

// The table in note order, C2 to C6. A black-key note is the natural below with a sharp, at its
// step, or the natural above with a flat, at its step.
const std::array<NotePictureEntry, kStaffNoteCount> NotePictureTable = {{
    Natural(At(kBottomC, 29)),                           // 36 C2
    {At(kBottomCSharp, 29), At(kBelowLedgerFlat, 29)},   // 37
    Natural(At(kBelowLedger, 29)),                       // 38 D2
    {At(kBelowLedgerSharp, 29), At(kOnLedgerFlat, 28)},  // 39
    Natural(At(kOnLedger, 28)),                          // 40 E2
    Natural(At(kHead, 27)),                              // 41 F2
    {At(kHeadSharp, 27), At(kHeadFlat, 26)},             // 42
    Natural(At(kHead, 26)),                              // 43 G2
    {At(kHeadSharp, 26), At(kHeadFlat, 25)},             // 44
    Natural(At(kHead, 25)),                              // 45 A2
    {At(kHeadSharp, 25), At(kHeadFlat, 24)},             // 46
    Natural(At(kHead, 24)),                              // 47 B2
    Natural(At(kHead, 23)),                              // 48 C3
    {At(kHeadSharp, 23), At(kHeadFlat, 22)},             // 49
    Natural(At(kHead, 22)),                              // 50 D3
    {At(kHeadSharp, 22), At(kHeadFlat, 21)},             // 51
    Natural(At(kHead, 21)),                              // 52 E3
    Natural(At(kHead, 20)),                              // 53 F3
    {At(kHeadSharp, 20), At(kHeadFlat, 19)},             // 54
    Natural(At(kHead, 19)),                              // 55 G3
    {At(kHeadSharp, 19), At(kHeadFlat, 18)},             // 56
    Natural(At(kHead, 18)),                              // 57 A3
    {At(kHeadSharp, 18), At(kHeadFlat, 17)},             // 58
    Natural(At(kHead, 17)),                              // 59 B3
    Natural(At(kOnLedger, 14)),                          // 60 C4, middle C
    {At(kOnLedgerSharp, 14), At(kHeadFlat, 13)},         // 61
    Natural(At(kHead, 13)),                              // 62 D4
    {At(kHeadSharp, 13), At(kHeadFlat, 12)},             // 63
    Natural(At(kHead, 12)),                              // 64 E4
    Natural(At(kHead, 11)),                              // 65 F4
    {At(kHeadSharp, 11), At(kHeadFlat, 10)},             // 66
    Natural(At(kHead, 10)),                              // 67 G4
    {At(kHeadSharp, 10), At(kHeadFlat, 9)},              // 68
    Natural(At(kHead, 9)),                               // 69 A4
    {At(kHeadSharp, 9), At(kHeadFlat, 8)},               // 70
    Natural(At(kHead, 8)),                               // 71 B4
    Natural(At(kHead, 7)),                               // 72 C5
    {At(kHeadSharp, 7), At(kHeadFlat, 6)},               // 73
    Natural(At(kHead, 6)),                               // 74 D5
    {At(kHeadSharp, 6), At(kHeadFlat, 5)},               // 75
    Natural(At(kHead, 5)),                               // 76 E5
    Natural(At(kHead, 4)),                               // 77 F5
    {At(kHeadSharp, 4), At(kHeadFlat, 3)},               // 78
    Natural(At(kHead, 3)),                               // 79 G5
    {At(kHeadSharp, 3), At(kOnLedgerFlat, 2)},           // 80
    Natural(At(kOnLedger, 2)),                           // 81 A5
    {At(kOnLedgerSharp, 2), At(kAboveLedgerFlat, 1)},    // 82
    Natural(At(kAboveLedger, 1)),                        // 83 B5
    Natural(At(kTopC, 0)),                               // 84 C6
}};

}  // namespace qlt
