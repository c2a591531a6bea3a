// The menu bar and its pull-downs on the test machine: the layout of the bar, the pull-downs'
// kinds and after-closing steps, a click outside or on another entry, the options editors and
// the progress charts they open, and QUIT.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/exercise_names.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "options/exercise_setups.h"
#include "options/value_editor.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "records/progress_chart.h"
#include "tests/app/shell_screen.h"
#include "toolkit/arrow_button.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/push_button.h"
#include "toolkit/text_button.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::setupCalls;
using testing::ShellScreen;

// The 640 x 350 screen: entries 103 wide from x 4, 105 apart, y 27-42; lists open at y 46
// with their first item at (list x + 4, 50) and items 13 apart.
constexpr int kEntryY = 34;
int EntryX(MenuEntry entry) { return 4 + 105 * static_cast<int>(entry) + 50; }
std::string ClickEntry(MenuEntry entry) {
  return "click " + std::to_string(EntryX(entry)) + " " + std::to_string(kEntryY) + "\n";
}
std::string ClickItem(MenuEntry entry, int item) {
  const int x = 4 + 105 * static_cast<int>(entry) + 30;
  return "click " + std::to_string(x) + " " + std::to_string(56 + 13 * item) + "\n";
}
// The chord sizes open at the click on a chord item (x = list x + 30): items from x + 4, 4 below.
std::string ClickChordSize(MenuEntry entry, int item, int size) {
  const int x = 4 + 105 * static_cast<int>(entry) + 30 + 20;
  const int y = 56 + 13 * item + 4 + 6 + 13 * size;
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
const std::string kClickNowhere = "click 300 300\n";

// The middle of an item of a pull-down list whose click opened something at the click.
struct Spot {
  int x = 0;
  int y = 0;
};
Spot ItemSpot(MenuEntry entry, int item) {
  return {4 + 105 * static_cast<int>(entry) + 30, 56 + 13 * item};
}
std::string ClickOn(const Object* o) {
  return "click " + std::to_string(o->x + o->w / 2) + " " + std::to_string(o->y + o->h / 2) + "\n";
}

TEST(MenuBar, SixEntriesInARowBelowTheTitle) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ShellScreen shell(display);
    const auto* bar = Lookup<const MenuBar>("main menu");
    const int maxX = shell.screen().maxX();
    EXPECT_EQ(bar->x, 1);
    EXPECT_EQ(bar->y, 24);
    EXPECT_EQ(bar->w, maxX - 3);
    EXPECT_EQ(bar->h, 22);
    const int width = (maxX - 3 - 14 - 2) / 6;  // 103 on 640 pixels, 116 on 720
    EXPECT_EQ(width, maxX == 639 ? 103 : 116);
    const char* labels[] = {"Exercises", "Options", "Level", "Progress", "Help", "QUIT"};
    for (int i = 0; i < 6; ++i) {
      const PushButton* entry = bar->entries[i];
      EXPECT_EQ(entry->x, 4 + i * (width + 2)) << i;
      EXPECT_EQ(entry->y, 27);
      EXPECT_EQ(entry->w, width);
      EXPECT_EQ(entry->h, 16);
      EXPECT_EQ(entry->label, labels[i]);
    }
    const ColorScheme* s = shell.screen().scheme();
    const PushButton* quit = bar->entries[5];
    EXPECT_EQ(quit->fg, s->alertFg);
    EXPECT_EQ(quit->bg, s->alertBg);
    shell.ShowAll();
    EXPECT_EQ(gfx::GetPixel(quit->x + 1, quit->y + 1), s->alertBg);
    EXPECT_EQ(gfx::GetPixel(bar->entries[0]->x + 1, 28), s->buttonBg);
    EXPECT_EQ(gfx::GetPixel(1, 24), 0);  // the bar's frame is black
    EXPECT_EQ(gfx::GetPixel(bar->x + bar->w - 1, 45), 0);
  }
}

struct PullDownCase {
  const char* name;
  std::string script;
  std::vector<int> setups;     // kinds set up, in numbers of calls per kind (index = kind)
  bool screenRestored = true;  // the screen is as it was when the script ran out
};

std::vector<int> Calls(std::initializer_list<std::pair<int, int>> calls) {
  std::vector<int> all(16, 0);
  all[1] = 1;  // the Melody exercise set up at start
  for (auto [kind, count] : calls) all[kind] += count;
  return all;
}

TEST(PullDowns, KindsAndAfterClosingSteps) {
  const MenuEntry ex = MenuEntry::Exercises, op = MenuEntry::Options, pr = MenuEntry::Scores;
  const PullDownCase cases[] = {
      {"an exercise", ClickEntry(ex) + ClickItem(ex, 4), Calls({{8, 1}})},
      {"the chord identity exercises through the chord sizes",
       ClickEntry(ex) + ClickItem(ex, 6) + ClickChordSize(ex, 6, 2), Calls({{12, 1}})},
      {"the chord compositions through the chord sizes",
       ClickEntry(ex) + ClickItem(ex, 3) + ClickChordSize(ex, 3, 4), Calls({{7, 1}})},
      {"single-shot: closed after the first item",
       ClickEntry(ex) + ClickItem(ex, 0) + ClickItem(ex, 2), Calls({{0, 1}})},
      {"a click outside closes it without change", ClickEntry(ex) + kClickNowhere, Calls({})},
      {"a key closes it without change", ClickEntry(ex) + "key a\nwait 10\n", Calls({})},
      // The click on Options closes the exercises and opens the options at once: the item
      // below it (the Interface menu) is reached with no further click on the bar, and one click
      // outside closes both menus.
      {"a click on another entry opens it",
       ClickEntry(ex) + ClickEntry(op) + ClickItem(op, 0) + kClickNowhere, Calls({{1, 1}})},
      {"options still open: not set up yet", ClickEntry(op) + ClickItem(op, 1), Calls({}), false},
      {"help opens and closes", ClickEntry(MenuEntry::Help) + kClickNowhere, Calls({})},
      {"between two entries", "click 107 34\n", Calls({})},
  };
  for (const PullDownCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellScreen shell({}, c.script);
    shell.ShowAll();
    const std::vector<uint8_t> before = shell.screen().Pixels();
    EXPECT_EQ(shell.RunMainLoop(), 3);
    EXPECT_EQ(globalSettings.quitRequested, 0);
    EXPECT_EQ(std::vector<int>(setupCalls.begin(), setupCalls.end()), c.setups);
    if (c.screenRestored) {
      const std::vector<uint8_t> after = shell.screen().Pixels();
      const auto differs = std::mismatch(after.begin(), after.end(), before.begin());
      EXPECT_TRUE(differs.first == after.end())
          << "changed from (" << (differs.first - after.begin()) % 640 << ", "
          << (differs.first - after.begin()) / 640 << ")";
    }
  }
}

// Every kind is reached: eight items, the two chord items through the five chord sizes.
TEST(PullDowns, EverySixteenKindsBecomesTheCurrentExercise) {
  const MenuEntry ex = MenuEntry::Exercises;
  struct Choice {
    int item;
    int size;  // -1: no chord sizes
  };
  const Choice choices[16] = {{0, -1}, {1, -1}, {2, -1}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4},
                              {4, -1}, {5, -1}, {6, 0},  {6, 1}, {6, 2}, {6, 3}, {6, 4}, {7, -1}};
  for (int kind = 0; kind < 16; ++kind) {
    SCOPED_TRACE(kind);
    const Choice& c = choices[kind];
    std::string script = ClickEntry(ex) + ClickItem(ex, c.item);
    if (c.size >= 0) script += ClickChordSize(ex, c.item, c.size);
    ShellScreen shell({}, script);
    shell.ShowAll();
    EXPECT_EQ(shell.RunMainLoop(), 3);
    EXPECT_EQ(shell.config()->exerciseSetup, ExerciseSetupFor(static_cast<int16_t>(kind)));
    EXPECT_EQ(setupCalls[kind], kind == 1 ? 2 : 1);
  }
}

// The name the teacher's report gives a kind is the way to it: the Exercises item it names (and
// the chord size after the colon) sets that kind up. The Progress items are the same table of
// kind actions, so the name leads to the kind's chart there too.
TEST(PullDowns, EachKindsNameLeadsThroughTheMenusToItsKind) {
  const MenuEntry pr = MenuEntry::Exercises;
  auto index_of = [](const char* const* labels, const std::string& text) {
    for (int i = 0; labels[i] != nullptr; ++i) {
      std::string label = labels[i];
      label.erase(0, label.find_first_not_of(' '));
      label.erase(label.find_last_not_of(' ') + 1);
      if (label == text) return i;
    }
    return -1;
  };
  for (int16_t kind = 0; kind < 16; ++kind) {
    const std::string name = ExerciseMenuName(kind);
    SCOPED_TRACE(name);
    const size_t colon = name.find(": ");
    const int item = index_of(kExerciseMenuLabels, name.substr(0, colon));
    ASSERT_GE(item, 0);
    std::string script = ClickEntry(pr) + ClickItem(pr, item);
    if (colon != std::string::npos) {
      const int size = index_of(kChordSizeMenuLabels, name.substr(colon + 2));
      ASSERT_GE(size, 0);
      script += ClickChordSize(pr, item, size);
    }
    ShellScreen shell({}, script);
    shell.ShowAll();
    EXPECT_EQ(shell.RunMainLoop(), 3);
    EXPECT_EQ(shell.config()->exerciseSetup, ExerciseSetupFor(kind));
  }
  EXPECT_EQ(ExerciseMenuName(-1), "");
  EXPECT_EQ(ExerciseMenuName(16), "");
}

// The Options items run the options' editors: Melody Length twice, the list staying open
// between them, each time the length editor at the item's click; the exercise is set up once,
// when the list closes.
TEST(PullDowns, OptionsItemsOpenTheirEditorsAndTheListStaysOpen) {
  const MenuEntry op = MenuEntry::Options;
  const Spot length = ItemSpot(op, 3);
  Object right, ok;
  {
    ShellScreen probe;
    auto* editor = Send(ValueEditorProc, msg::kCreate, "length", length.x, length.y, 3, 2, 16,
                        probe.screen().scheme(), nullptr)
                       .As<ValueEditor>();
    right = *editor->rightArrow;
    ok = *editor->bar->okButton;
    Send(ValueEditorProc, msg::kDestroy, editor);
  }
  ShellScreen shell({}, ClickEntry(op) + ClickItem(op, 3) + ClickOn(&right) + ClickOn(&right) +
                            ClickOn(&ok) + ClickItem(op, 3) + ClickOn(&right) + ClickOn(&ok) +
                            kClickNowhere);
  shell.config()->melodyLength = 3;
  shell.ShowAll();
  const std::vector<uint8_t> before = shell.screen().Pixels();
  EXPECT_EQ(shell.RunMainLoop(), 3);
  EXPECT_EQ(shell.config()->melodyLength, 6);
  EXPECT_EQ(setupCalls[1], 2) << "at start, and once when the options closed";
  EXPECT_TRUE(shell.screen().Pixels() == before);
}

// The Progress items open the chart of their kind at the item's click (the chart puts the
// pointer on its OK button); the list stays open behind it, so after OK the next item opens its
// chart with no click on the bar. The items map to kinds as the Exercises items do: both lists
// are one table of kind actions.
TEST(PullDowns, ProgressItemsOpenTheirChartAndTheListStaysOpen) {
  const MenuEntry pr = MenuEntry::Scores;
  const Spot first = ItemSpot(pr, 1);
  const Spot second = ItemSpot(pr, 7);
  Object firstOk, secondOk;
  {
    ShellScreen probe;
    for (auto [at, ok] : {std::pair{first, &firstOk}, std::pair{second, &secondOk}}) {
      auto* chart = Send(ProgressChartProc, msg::kCreate, "chart", at.x, at.y,
                         static_cast<const ColorScheme*>(probe.screen().scheme()), nullptr)
                        .As<ProgressChart>();
      *ok = *chart->okButton;
      Send(ProgressChartProc, msg::kDestroy, chart);
    }
  }
  ShellScreen shell(
      {}, ClickEntry(pr) + ClickItem(pr, 1) + ClickOn(&firstOk) + ClickItem(pr, 7) + "wait 100\n");
  shell.ShowAll();
  EXPECT_EQ(shell.RunMainLoop(), 3);
  const pc::MouseDriver& mouse = shell.screen().machine().mouse();
  EXPECT_EQ(mouse.x(), secondOk.x + 20);
  EXPECT_EQ(mouse.y(), secondOk.y + 5);
  EXPECT_EQ(setupCalls[1], 1) << "no exercise set up";
}

TEST(MenuBar, QuitEndsTheLoopAtOnce) {
  ShellScreen shell({}, ClickEntry(MenuEntry::Quit) + ClickEntry(MenuEntry::Exercises));
  shell.ShowAll();
  EXPECT_EQ(shell.RunMainLoop(), 0);
  EXPECT_EQ(globalSettings.quitRequested, 1);
  EXPECT_EQ(setupCalls[1], 1);
}

}  // namespace
}  // namespace qlt
