// The family parameters and the included-item flags.
#include "theory/families.h"

#include <cstddef>
#include <type_traits>

namespace qlt {
namespace {

// InfoOf indexes this table with the Family value, so the rows must stay in the order of the
// enumerators.
const FamilyInfo kFamilies[kFamilyCount] = {
    {&IntervalTable, 0, 0, 0}, {&TriadTable, 1, 1, 3},    {&SeventhTable, 2, 2, 4},
    {&NinthTable, 3, 3, 0},    {&EleventhTable, 4, 4, 0}, {&ThirteenthTable, 5, 5, 0},
    {&ScaleTable, 6, -1, 0},
};

// One template serves both overloads of IncludedFlags: a const record yields a span of const
// words, so read-only options cannot be changed through it.
template <class Record>
auto FlagsOf(Record& o, Family family) {
  using Word = std::conditional_t<std::is_const_v<Record>, const int16_t, int16_t>;
  switch (family) {
    case Family::Intervals: return std::span<Word>(o.intervals);
    case Family::Triads: return std::span<Word>(o.triads);
    case Family::Sevenths: return std::span<Word>(o.sevenths);
    case Family::Ninths: return std::span<Word>(o.ninths);
    case Family::Elevenths: return std::span<Word>(o.elevenths);
    case Family::Thirteenths: return std::span<Word>(o.thirteenths);
    case Family::Scales: return std::span<Word>(o.scales);
  }
  // A value that is none of the enumerators gets an empty span, which counts as 0 and has no
  // included row.
  return std::span<Word>();
}

}  // namespace

const FamilyInfo& InfoOf(Family family) { return kFamilies[static_cast<size_t>(family)]; }

std::span<const int16_t> IncludedFlags(const OptionSet& options, Family family) {
  return FlagsOf(options, family);
}

std::span<int16_t> IncludedFlags(OptionSet& options, Family family) {
  return FlagsOf(options, family);
}

int16_t CountIncluded(std::span<const int16_t> flags) {
  int16_t count = 0;
  for (int16_t flag : flags) count = static_cast<int16_t>(count + (flag != 0));
  return count;
}

int16_t NthIncludedRow(std::span<const int16_t> flags, int16_t n) {
  for (size_t row = 0; row < flags.size(); ++row) {
    // n counts from 0 and drops only on set flags, since the second test is skipped for clear
    // ones: flags 0, 1, 1 with n = 1 give row 2.
    if (flags[row] != 0 && n-- == 0) return static_cast<int16_t>(row);
  }
  return -1;
}

}  // namespace qlt
