// List menus: item and list sizes on both margins, the refit at the right and bottom edges, the
// item hit by a click, and the pull-down protocol in its single-shot and sticky forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/list_menu.h"
#include "toolkit/pull_down.h"
#include "toolkit/text_button.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::ToolkitScreen;

const char* const kThreeLabels[] = {" Single Note       ", " Melody            ",
                                    " Interval          ", nullptr};

std::vector<int> ran;  // the actions that ran, in order
int16_t First() {
  ran.push_back(0);
  return 1;
}
int16_t Second() {
  ran.push_back(1);
  return 1;
}
int16_t Third() {
  ran.push_back(2);
  return 1;
}
const ActionProc kActions[] = {First, Second, Third, nullptr};

ListMenu* MakeList(int x, int y, ColorScheme* scheme) {
  return Send(ListMenuProc, msg::kCreate, "exercise menu", x, y, scheme, kThreeLabels, kActions)
      .As<ListMenu>();
}

TEST(ListMenu, ItemsAndListAreSizedFromTheFirstLabelAndTheMargin) {
  struct Case {
    int kind;
    int margin, itemW, itemH, listW, listH, innerW, innerH;
  };
  const Case cases[] = {
      {2, 2, 158, 14, 166, 47, 162, 43},  // 19 characters: 152 + 2 x 2 + 2 x 1
      {0, 2, 158, 14, 166, 47, 162, 43},
      {1, 1, 156, 12, 160, 37, 158, 35},  // 640 x 200: both margins 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("display kind " + std::to_string(c.kind));
    ToolkitScreen screen(DisplayCase{c.kind});
    ListMenu* list = MakeList(100, 40, screen.scheme());
    EXPECT_EQ(list->margin, c.margin);
    EXPECT_EQ(list->count, 3);
    EXPECT_EQ(list->w, c.listW);
    EXPECT_EQ(list->h, c.listH);
    EXPECT_EQ(list->innerW, c.innerW);
    EXPECT_EQ(list->innerH, c.innerH);
    for (int i = 0; i < 3; ++i) {
      const auto* item = static_cast<const TextButton*>(list->items[i]);
      EXPECT_EQ(item->w, c.itemW);
      EXPECT_EQ(item->h, c.itemH);
      EXPECT_EQ(item->x, 100 + 2 * c.margin);
      // Clones share a border line with the item above.
      EXPECT_EQ(item->y, 40 + 2 * c.margin + i * (c.itemH - 1));
      EXPECT_EQ(item->label, kThreeLabels[i]);
      EXPECT_EQ(item->action, kActions[i]);
    }
    Send(ListMenuProc, msg::kDestroy, list);
  }
}

TEST(ListMenu, AListReachingTheRightOrBottomEdgeIsBuiltAgainInside) {
  struct Case {
    int kind;
    int x, y;
    bool moveX, moveY;
  };
  // 166 x 47 on 639 x 349; 160 x 37 on 639 x 199.
  const Case cases[] = {
      {2, 472, 301, false, false},  // ends at 638 and 348: still inside
      {2, 473, 40, true, false},    // x + w reaches the largest x
      {2, 600, 40, true, false},   {2, 40, 302, false, true}, {2, 630, 340, true, true},
      {1, 500, 40, true, false},   {1, 40, 170, false, true}, {0, 700, 340, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    ToolkitScreen screen(DisplayCase{c.kind});
    ListMenu* list = MakeList(c.x, c.y, screen.scheme());
    const int want_x = c.moveX ? screen.maxX() - list->w - 2 : c.x;
    const int want_y = c.moveY ? screen.maxY() - list->h - 2 : c.y;
    EXPECT_EQ(list->x, want_x);
    EXPECT_EQ(list->y, want_y);
    // The items were rebuilt at the new place, not left behind.
    EXPECT_EQ(list->items[0]->x, want_x + 2 * list->margin);
    EXPECT_EQ(list->items[2]->y, want_y + 2 * list->margin + 2 * (list->items[0]->h - 1));
    Send(ListMenuProc, msg::kDestroy, list);
  }
}

TEST(ListMenu, ActRunsTheItemUnderTheClickAndAnswersItsIndex) {
  ToolkitScreen screen;
  ListMenu* list = MakeList(100, 40, screen.scheme());
  struct Case {
    int x, y;
    int answer;
  };
  // Items at y 44, 57, 70 (14 high, sharing border lines); the list spans 40 .. 86.
  const Case cases[] = {
      {110, 45, 0},  {110, 57, 1},   // an item's top line is its own
      {110, 56, 0},                  // the line above it is the item above's last inside row
      {110, 75, 2},  {261, 75, 2},   // the right column is inside
      {101, 60, -1},                 // the margin
      {110, 42, -1}, {110, 84, -1},  // above the first item, below the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    ran.clear();
    screen.SetPointer(c.x, c.y);
    EXPECT_EQ(Send(ListMenuProc, msg::kAct, list).value(), c.answer);
    EXPECT_EQ(ran, c.answer < 0 ? std::vector<int>{} : std::vector<int>{c.answer});
  }
  Send(ListMenuProc, msg::kDestroy, list);
}

TEST(ListMenu, MoreThanTwentyFourLabelsIsACallerError) {
  ToolkitScreen screen;
  std::vector<const char*> labels(25, " item ");
  labels.push_back(nullptr);
  std::vector<ActionProc> actions(25, First);
  EXPECT_THROW(Send(ListMenuProc, msg::kCreate, "menu", 10, 10, screen.scheme(), labels.data(),
                    actions.data()),
               ProtocolError);
}

// A pull-down below a menu entry at (100, 30): the list spans (100, 46) .. (265, 92).
struct PullDownCase {
  const char* name;
  PullDownKind kind;
  std::string script;
  int16_t chosen;
  std::vector<int> ran;
  int16_t pendingKind;  // the event left for the caller; -1: none
};

TEST(PullDown, RunsTheClickedItemsAndLeavesTheClosingEventPending) {
  const PullDownCase cases[] = {
      {"single-shot, item", PullDownKind::SingleShot, "click 120 65\n", 1, {1}, -1},
      {"single-shot, outside", PullDownKind::SingleShot, "click 400 200\n", -1, {}, kMousePress},
      {"single-shot, key", PullDownKind::SingleShot, "key x\nwait 10\n", -1, {}, kKeyPress},
      {"single-shot, frame",
       PullDownKind::SingleShot,
       "click 101 60\nclick 120 65\n",
       -1,
       {},
       kMousePress},
      {"sticky, items then outside",
       PullDownKind::Sticky,
       "click 120 65\nclick 120 52\nclick 400 200\n",
       0,
       {1, 0},
       kMousePress},
      {"sticky, frame keeps it open",
       PullDownKind::Sticky,
       "click 101 60\nclick 120 80\nclick 120 20\n",
       2,
       {2},
       kMousePress},
  };
  for (const PullDownCase& c : cases) {
    SCOPED_TRACE(c.name);
    ToolkitScreen screen(DisplayCase{}, c.script);
    screen.FillBackdrop();
    const std::vector<uint8_t> before = screen.Pixels();
    screen.SetPointer(110, 35);  // the click that opened it, on the menu entry
    ran.clear();
    EXPECT_EQ(PullDown("exercise menu", 100, 46, screen.scheme(), kThreeLabels, kActions, c.kind),
              c.chosen);
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(screen.input()->pending, c.pendingKind < 0 ? -1 : 0);
    if (c.pendingKind >= 0) {
      EXPECT_EQ(screen.input()->kind, c.pendingKind);
    }
    EXPECT_TRUE(screen.Pixels() == before) << "the screen under the list was not restored";
  }
}

TEST(PullDown, AStickyListWaitsForAnEventThatMissesIt) {
  // Every click lands on the list: it is still open when the script runs out.
  ToolkitScreen screen(DisplayCase{}, "click 120 65\nclick 101 60\n");
  ran.clear();
  EXPECT_THROW(
      PullDown("options", 100, 46, screen.scheme(), kThreeLabels, kActions, PullDownKind::Sticky),
      pc::ProgramExit);
  EXPECT_EQ(ran, std::vector<int>{1});
}

}  // namespace
}  // namespace qlt
