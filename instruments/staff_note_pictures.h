// The note pictures of the staff: for each note from C2 (36) to C6 (84) a head (with ledger
// lines where it needs them) at its step on the grand staff, written with a sharp or a flat.
#pragma once

#include <array>
#include <cstdint>

namespace qlt {

inline constexpr int16_t kStaffLowestNote = 36;                                   // C2
inline constexpr int16_t kStaffHighestNote = 84;                                  // C6
inline constexpr int kStaffNoteCount = kStaffHighestNote - kStaffLowestNote + 1;  // 49
inline constexpr int16_t kNotePictureWidth = 25;
inline constexpr int kNotePictureRowBytes = 4;

// One way of writing a note: a 1-bit picture of rows of four bytes (most significant bit
// leftmost), its size, and its step: the picture's top is 4 x step pixels below the staff's top
// plus 4. One step is half a line distance.
struct NotePicture {
  const uint8_t* bits = nullptr;
  int16_t w = kNotePictureWidth;
  int16_t h = 0;
  int16_t step = 0;
};

// The sharp variant first, then the flat variant; both the same for a white-key note.
struct NotePictureEntry {
  NotePicture sharp;
  NotePicture flat;
};

// Entry i is note 36 + i.
extern const std::array<NotePictureEntry, kStaffNoteCount> NotePictureTable;

}  // namespace qlt
