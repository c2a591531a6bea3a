// The seven drill families (intervals, triads, sevenths, ninths, elevenths, thirteenths, scales):
// each family's table, its included-item flags in the option set, its moving-root and
// arpeggiation flags and its inversions.
#pragma once

#include <cstdint>
#include <span>

#include "core/option_set_record.h"
#include "theory/formula_tables.h"

namespace qlt {

enum class Family : int16_t {
  Intervals = 0,
  Triads = 1,
  Sevenths = 2,
  Ninths = 3,
  Elevenths = 4,
  Thirteenths = 5,
  Scales = 6,
};
inline constexpr int kFamilyCount = 7;

// The movingRoot flag of melodies (the families' flags are 0-6, in family order).
inline constexpr int16_t kMelodyMovingRootFlag = 7;

struct FamilyInfo {
  const FormulaTable* table = nullptr;
  int16_t movingRootFlag = 0;   // index into movingRoot
  int16_t arpeggiateFlag = -1;  // index into arpeggiate; -1: scales are always played in turn
  int16_t inversions = 0;       // inversions used: 0 none (root position), 3 triads, 4 sevenths
};

const FamilyInfo& InfoOf(Family family);

// The family's included-item flags in the record, one per table row.
std::span<const int16_t> IncludedFlags(const OptionSet& options, Family family);
std::span<int16_t> IncludedFlags(OptionSet& options, Family family);

// How many flags are set.
int16_t CountIncluded(std::span<const int16_t> flags);
// The row of the n-th set flag (from 0) in table order; -1 when fewer are set.
int16_t NthIncludedRow(std::span<const int16_t> flags, int16_t n);

}  // namespace qlt
