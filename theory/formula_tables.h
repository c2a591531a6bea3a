// The constant tables drills are built from: intervals, chords, scales (a label and the semitone
// offsets above the root), the inversion and scale-degree labels, the chord family labels.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qlt {

// The most notes a formula has (scales).
inline constexpr int16_t kMaxFormulaNotes = 8;

// One row: its menu label, padded to the table's width, and the offsets of its notes above the
// root in the order they are played and answered.
struct FormulaRow {
  const char* label = nullptr;
  std::array<int16_t, kMaxFormulaNotes> offsets{};
};

// A family's table. The row order is the order of the option set's included-item flags and of
// the answer menus.
struct FormulaTable {
  const char* name = nullptr;  // for messages and tests: "intervals", "triads" ...
  int16_t notes = 0;           // every row has this many offsets
  int16_t labelWidth = 0;      // every label has this many characters
  std::span<const FormulaRow> rows;
};

extern const FormulaTable IntervalTable;    // 12 rows, 2 notes, labels of 21
extern const FormulaTable TriadTable;       // 5 rows, 3 notes, 18
extern const FormulaTable SeventhTable;     // 10 rows, 4 notes, 18
extern const FormulaTable NinthTable;       // 5 rows, 5 notes, 18
extern const FormulaTable EleventhTable;    // 5 rows, 6 notes, 18
extern const FormulaTable ThirteenthTable;  // 6 rows, 7 notes, 21
extern const FormulaTable ScaleTable;       // 14 rows, 8 notes, 19

// Labels of the option set's four inversion flags (18 characters): root, first, second, third.
extern const std::array<const char*, 4> InversionLabels;
// The inversion that exists only for sevenths.
inline constexpr int16_t kThirdInversion = 3;

// Labels of the twelve scale degrees, semitones 0-11 above the tonic (5 characters).
extern const std::array<const char*, 12> DegreeLabels;

// The chord family pickers (8 characters): triads, 7ths, 9ths, 11ths, 13ths.
extern const std::array<const char*, 5> ChordFamilyLabels;

}  // namespace qlt
