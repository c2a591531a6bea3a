// The guitar's tables: the open strings in standard tuning (string 0 is the high E, at the top),
// the note of every fret cell, and the pictures of a fret cell and an open-string cell.
#pragma once

#include <array>
#include <cstdint>

namespace qlt {

inline constexpr int kStringCount = 6;
inline constexpr int kFretCellCount = 14;
inline constexpr int kGuitarCellWidth = 40;
inline constexpr int kStringRow = 4;  // the row of a cell that is the string
inline constexpr int kGuitarLowNote = 40;
inline constexpr int kGuitarHighNote = 78;
inline constexpr int kFretboardLowNote = 41;

extern const std::array<int16_t, kStringCount> kOpenStringNotes;  // 64 59 55 50 45 40

// The note at fret cell f (fret f + 1) of string s.
inline int16_t FretNote(int s, int f) { return static_cast<int16_t>(kOpenStringNotes[s] + f + 1); }

// 14 pixels, or 10 on the two-colour display.
int16_t GuitarCellHeight(int16_t displayKind);

// 14 rows of 5 bytes, most significant bit leftmost; set bits are lines, clear bits fill.
extern const uint8_t kFretCellPicture[14 * 5];
extern const uint8_t kOpenStringCellPicture[14 * 5];

}  // namespace qlt
