// The included-item entries: each opens the check list of its own name on its own flag array,
// at the last click, with at least one entry required except for moving roots and arpeggiation,
// and lets the list act only when the next press lands on it. A stand-in check list class
// records what the entries ask of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/included_sets.h"
#include "options/selector_classes.h"
#include "tests/options/editors_screen.h"
#include "toolkit/drawing.h"

namespace qlt {
namespace {

using testing::ClickAt;
using testing::DisplayCase;
using testing::EditorScreen;

struct Asked {
  std::string name;
  int x = 0, y = 0;
  const char* const* labels = nullptr;
  const int16_t* flags = nullptr;
  int16_t required = -1;
  const int16_t* actedOn = nullptr;
};
Asked asked;

struct StandInList : Object {};

// 100 x 100 at its place; "ACT" clears the first flag, as a list would write its working copy.
Answer StandInListProc(std::string_view message, Target target, const Args& args) {
  if (message == "CREATE") {
    auto* list = NewInstance<StandInList>(target.name());
    list->x = args.Word(0);
    list->y = args.Word(1);
    list->w = list->h = 100;
    asked = Asked{target.name(), list->x, list->y, args.Reference<const char* const>(2),
                  args.Reference<const int16_t>(3)};
    return Answer(list);
  }
  auto* list = target.As<StandInList>();
  if (message == "at least one") asked.required = args.Word(0);
  if (message == "ACTIVE?") return ClickInside(list->x, list->y, list->w, list->h) ? 1 : 0;
  if (message == "ACT") {
    int16_t* flags = args.Reference<int16_t>(0);
    asked.actedOn = flags;
    flags[0] = 0;
    return 1;
  }
  if (message == "DESTROY") delete list;
  return 0;
}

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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool hit : {true, false}) {
      EditorScreen s(DisplayCase{}, hit ? ClickAt(250, 150) : ClickAt(500, 300));
      InstallChecklistClass(StandInListProc);
      s.screen().SetPointer(200, 100);
      int16_t* flags = c.array(s.options());
      flags[0] = 1;
      asked = Asked{};
      EXPECT_EQ(c.entry(), 1);
      InstallChecklistClass(nullptr);
      EXPECT_EQ(asked.name, c.name);
      EXPECT_EQ(asked.x, 200);
      EXPECT_EQ(asked.y, 100);
      EXPECT_EQ(asked.labels, c.labels);
      EXPECT_EQ(asked.flags, flags);
      EXPECT_EQ(asked.required, c.required);
      EXPECT_EQ(asked.actedOn, hit ? flags : nullptr) << "acts only on a press on the list";
      EXPECT_EQ(flags[0], hit ? 0 : 1);
    }
  }
}

TEST(IncludedSetsTest, WithoutAListClassNothingOpensAndNothingWaits) {
  EditorScreen s;  // no script: a wait for input would end the test machine's run
  InstallChecklistClass(nullptr);
  const auto before = s.options().triads;
  EXPECT_EQ(EditIncludedTriads(), 1);
  EXPECT_EQ(s.options().triads, before);
}

}  // namespace
}  // namespace qlt
