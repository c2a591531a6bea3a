// The menu bar and its pull-downs on the test machine: the layout of the bar, the pull-downs'
// kinds and after-closing steps, a click outside or on another entry, and QUIT.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "app/menu_slots.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "options/exercise_setups.h"
#include "platform/graphics.h"
#include "tests/app/shell_screen.h"
#include "toolkit/push_button.h"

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

std::vector<int> optionsItems;
template <OptionsMenuItem Item>
int16_t RecordOptionsItem() {
  optionsItems.push_back(static_cast<int>(Item));
  return 1;
}
std::vector<int> charts;
int16_t RecordChart(int16_t kind) {
  charts.push_back(kind);
  return 1;
}

void InstallRecorders() {
  optionsItems.clear();
  charts.clear();
  InstallOptionsMenuAction(OptionsMenuItem::Range, RecordOptionsItem<OptionsMenuItem::Range>);
  InstallOptionsMenuAction(OptionsMenuItem::Scale, RecordOptionsItem<OptionsMenuItem::Scale>);
  InstallOptionsMenuAction(OptionsMenuItem::MidiChannel,
                           RecordOptionsItem<OptionsMenuItem::MidiChannel>);
  InstallProgressChartAction(RecordChart);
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
  std::vector<int> setups;        // kinds set up, in numbers of calls per kind (index = kind)
  std::vector<int> optionsItems;  // Options items run
  std::vector<int> charts;        // charts shown
  bool screenRestored = true;     // the screen is as it was when the script ran out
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
      {"an exercise", ClickEntry(ex) + ClickItem(ex, 4), Calls({{8, 1}}), {}, {}},
      {"the chord identity exercises through the chord sizes",
       ClickEntry(ex) + ClickItem(ex, 6) + ClickChordSize(ex, 6, 2), Calls({{12, 1}}), {}, {}},
      {"the chord compositions through the chord sizes",
       ClickEntry(ex) + ClickItem(ex, 3) + ClickChordSize(ex, 3, 4), Calls({{7, 1}}), {}, {}},
      {"single-shot: closed after the first item",
       ClickEntry(ex) + ClickItem(ex, 0) + ClickItem(ex, 2), Calls({{0, 1}}), {}, {}},
      {"a click outside closes it without change", ClickEntry(ex) + kClickNowhere, Calls({}),
       {}, {}},
      {"a key closes it without change", ClickEntry(ex) + "key a\nwait 10\n", Calls({}), {}, {}},
      // The click on Options closes the exercises and opens the options at once: the item
      // below it is reached with no further click on the bar.
      {"a click on another entry opens it",
       ClickEntry(ex) + ClickEntry(op) + ClickItem(op, 1) + kClickNowhere, Calls({{1, 1}}),
       {1}, {}},
      {"options are sticky and set the exercise up once when they close",
       ClickEntry(op) + ClickItem(op, 1) + ClickItem(op, 2) + ClickItem(op, 0) +
           ClickItem(op, 6) + kClickNowhere,
       Calls({{1, 1}}), {1, 2, 6}, {}},
      {"options still open: not set up yet", ClickEntry(op) + ClickItem(op, 1), Calls({}), {1},
       {}, false},
      {"progress charts of every kind, sticky",
       ClickEntry(pr) + ClickItem(pr, 1) + ClickItem(pr, 7) + ClickItem(pr, 3) +
           ClickChordSize(pr, 3, 0) + ClickItem(pr, 6) + ClickChordSize(pr, 6, 4) +
           kClickNowhere,
       Calls({}), {}, {1, 15, 3, 14}},
      {"help opens and closes", ClickEntry(MenuEntry::Help) + kClickNowhere, Calls({}), {}, {}},
      {"between two entries", "click 107 34\n", Calls({}), {}, {}},
  };
  for (const PullDownCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellScreen shell({}, c.script);
    InstallRecorders();
    shell.ShowAll();
    const std::vector<uint8_t> before = shell.screen().Pixels();
    EXPECT_EQ(shell.RunMainLoop(), 3);
    EXPECT_EQ(globalSettings.quitRequested, 0);
    EXPECT_EQ(std::vector<int>(setupCalls.begin(), setupCalls.end()), c.setups);
    EXPECT_EQ(optionsItems, c.optionsItems);
    EXPECT_EQ(charts, c.charts);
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
  const Choice choices[16] = {{0, -1}, {1, -1}, {2, -1}, {3, 0}, {3, 1}, {3, 2},
                              {3, 3},  {3, 4},  {4, -1}, {5, -1}, {6, 0}, {6, 1},
                              {6, 2},  {6, 3},  {6, 4},  {7, -1}};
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

TEST(PullDowns, OptionsItemsWithNothingInstalledDoNothing) {
  const MenuEntry op = MenuEntry::Options;
  ShellScreen shell({}, ClickEntry(op) + ClickItem(op, 3) + ClickItem(op, 4) + kClickNowhere);
  shell.ShowAll();
  const std::vector<uint8_t> before = shell.screen().Pixels();
  EXPECT_EQ(shell.RunMainLoop(), 3);
  EXPECT_TRUE(shell.screen().Pixels() == before);
  EXPECT_EQ(setupCalls[1], 2);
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
