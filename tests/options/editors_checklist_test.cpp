// The included-item entries with the program's checklist: a required list emptied and
// confirmed keeps its old selection (after the message), the per-family switches may all be
// turned off, CANCEL changes nothing; and a picture of the lists on every display kind.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "options/checklist.h"
#include "options/included_sets.h"
#include "platform/graphics.h"
#include "tests/options/editors_screen.h"

namespace qlt {
namespace {

using testing::ClickAt;
using testing::ClickOn;
using testing::DisplayCase;
using testing::EditorScreen;

// Runs the checklist entries against scripted clicks and compares the flags before and after, then
// draws the lists for the gallery. The scripted clicks are worked out beforehand for a list opened
// at this position, and the entry opens its list at the pointer. The pointer therefore has to be
// set to the same two values before the entry is called, or the clicks would miss their items.
constexpr int kChecklistX = 200;
constexpr int kChecklistY = 40;

std::string Clicks(const char* const* labels, const std::vector<int>& items, bool ok) {
  return testing::ChecklistClicks(kChecklistX, kChecklistY, labels, items, ok);
}

TEST(IncludedChecklistTest, ARequiredListEmptiedKeepsItsSelectionAndTheSwitchesMayAllBeOff) {
  struct Case {
    const char* what;
    int16_t (*entry)();
    const char* const* labels;
    std::vector<int> clicks;
    bool ok;
    std::vector<int16_t> before, after;
  };
  // Each click toggles one item: {0, 3} on {1, 1, 1, 0, 0} turns the first off and the fourth on,
  // giving {0, 1, 1, 1, 0}.
  const Case cases[] = {
      {"every triad off: the message, the old triads kept",
       EditIncludedTriads,
       kTriadLabels,
       {0, 1, 2},
       true,
       {1, 1, 1, 0, 0},
       {1, 1, 1, 0, 0}},
      {"a triad swapped for another",
       EditIncludedTriads,
       kTriadLabels,
       {0, 3},
       true,
       {1, 1, 1, 0, 0},
       {0, 1, 1, 1, 0}},
      {"changes cancelled",
       EditIncludedTriads,
       kTriadLabels,
       {0, 3},
       false,
       {1, 1, 1, 0, 0},
       {1, 1, 1, 0, 0}},
      {"every arpeggiation off is accepted",
       EditArpeggiation,
       kArpeggiationLabels,
       {0, 2},
       true,
       {1, 0, 1, 0, 0, 0},
       {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // After the OK a click away closes the message, if one came.
    EditorScreen s(DisplayCase{}, Clicks(c.labels, c.clicks, c.ok) + ClickAt(5, 5));
    // Every entry other than EditArpeggiation is taken to edit the triads, so a case for another
    // list needs its own array chosen here.
    int16_t* flags =
        c.entry == EditArpeggiation ? s.options().arpeggiate.data() : s.options().triads.data();
    for (size_t i = 0; i < c.before.size(); ++i) flags[i] = c.before[i];
    s.screen().SetPointer(kChecklistX, kChecklistY);
    // The entry answers 1 in every case, cancelled or refused too, so only the flags tell the
    // outcomes apart.
    EXPECT_EQ(c.entry(), 1);
    EXPECT_EQ(std::vector<int16_t>(flags, flags + c.after.size()), c.after);
  }
}

// One list to draw and its top left corner. The flags are only pointed to, so their owner must
// outlive the call to Picture.
struct Shown {
  int x, y;
  const char* const* labels;
  const int16_t* flags;
};

void Picture(const std::string& name, const DisplayCase& display, const std::vector<Shown>& lists) {
  EditorScreen s(display);
  gfx::SetFillSolid(s.scheme()->deskColour);
  gfx::Bar(0, 0, s.screen().maxX(), s.screen().maxY());
  for (const Shown& l : lists) {
    auto* list = Send(ChecklistProc, msg::kCreate, "included", l.x, l.y, l.labels, l.flags,
                      s.scheme(), nullptr)
                     .As<Checklist>();
    Send(ChecklistProc, msg::kShow, list);
    // Destroyed without being hidden first: the drawn list has to stay on the screen until Snap.
    Send(ChecklistProc, msg::kDestroy, list);
  }
  s.screen().Snap(name + "_" + display.tag);
}

TEST(EditorsGallery, IncludedItemLists) {
  for (const DisplayCase& display : testing::AllDisplays()) {
    OptionSet o;  // the level 1 choices
    {
      // The inner block closes this screen before Picture opens its own; the copy in o keeps the
      // choices for both pictures.
      EditorScreen defaults(display);
      o = defaults.options();
    }
    Picture("editors_checklists", display,
            {{5, 5, kIntervalLabels, o.intervals.data()},
             {212, 5, kSeventhLabels, o.sevenths.data()},
             {385, 5, kScaleLabels, o.scales.data()}});
    // Inversions and triads share the column at x 355, one below the other.
    Picture("editors_switches", display,
            {{5, 5, kMovingRootLabels, o.movingRoot.data()},
             {180, 5, kArpeggiationLabels, o.arpeggiate.data()},
             {355, 5, kInversionLabels, o.inversions.data()},
             {355, 90, kTriadLabels, o.triads.data()}});
  }
}

}  // namespace
}  // namespace qlt
