// The included-item entries: each opens the program's checklist of its own labels on its own
// flag array, at the last click, with at least one entry required except for moving roots and
// arpeggiation, and lets the list act only when the next press lands on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/included_sets.h"
#include "tests/options/editors_screen.h"

namespace qlt {
namespace {

using testing::ChecklistClicks;
using testing::ClickAt;
using testing::DisplayCase;
using testing::EditorScreen;

TEST(IncludedSetsTest, EachEntryOpensItsListOnItsArray) {
  struct Case {
    int16_t (*entry)();
    const char* name;
    const char* const* labels;
    int16_t* (*array)(OptionSet&);
    int16_t required;
  };
  const Case cases[] = {
      {EditIncludedInversions, "included inversions", kInversionLabels,
       [](OptionSet& o) { return o.inversions.data(); }, 1},
      {EditIncludedIntervals, "included intervals", kIntervalLabels,
       [](OptionSet& o) { return o.intervals.data(); }, 1},
      {EditIncludedTriads, "included triads", kTriadLabels,
       [](OptionSet& o) { return o.triads.data(); }, 1},
      {EditIncludedSevenths, "included 7ths", kSeventhLabels,
       [](OptionSet& o) { return o.sevenths.data(); }, 1},
      {EditIncludedNinths, "included 9ths", kNinthLabels,
       [](OptionSet& o) { return o.ninths.data(); }, 1},
      {EditIncludedElevenths, "included 11ths", kEleventhLabels,
       [](OptionSet& o) { return o.elevenths.data(); }, 1},
      {EditIncludedThirteenths, "included 13ths", kThirteenthLabels,
       [](OptionSet& o) { return o.thirteenths.data(); }, 1},
      {EditIncludedScales, "included scales", kScaleLabels,
       [](OptionSet& o) { return o.scales.data(); }, 1},
      {EditMovingRoots, "moving roots", kMovingRootLabels,
       [](OptionSet& o) { return o.movingRoot.data(); }, 0},
      {EditArpeggiation, "arpeggiation", kArpeggiationLabels,
       [](OptionSet& o) { return o.arpeggiate.data(); }, 0},
  };
  // The first item on alone; then the list (opened at the pointer, 200 x 100) swaps it for the
  // second, or empties it (a required list keeps it after the message, which a click away
  // closes), or sees a press away from it and changes nothing.
  struct Script {
    const char* what;
    std::vector<int> items;  // -1: a press away from the list
  };
  const Script scripts[] = {{"swapped", {0, 1}}, {"emptied", {0}}, {"missed", {-1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Script& script : scripts) {
      SCOPED_TRACE(script.what);
      const bool missed = script.items.front() == -1;
      EditorScreen s(DisplayCase{},
                     missed
                         ? ClickAt(500, 300)
                         : ChecklistClicks(200, 100, c.labels, script.items, true) + ClickAt(5, 5));
      s.screen().SetPointer(200, 100);
      int16_t* flags = c.array(s.options());
      size_t count = 0;
      while (c.labels[count] != nullptr) ++count;
      for (size_t i = 0; i < count; ++i) flags[i] = i == 0 ? 1 : 0;
      std::vector<int16_t> expected(count, 0);
      if (script.items.size() == 2) {
        expected[1] = 1;
      } else if (missed || c.required == 1) {
        expected[0] = 1;
      }
      EXPECT_EQ(c.entry(), 1);
      EXPECT_EQ(std::vector<int16_t>(flags, flags + count), expected);
    }
  }
}

}  // namespace
}  // namespace qlt
