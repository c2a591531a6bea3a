// Whole runs of QLT on the test machine: the user selection at start, the files it writes, the
// quit; and a whole exercise session once the exercise run is in the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/menu_bar.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "records/user_names.h"
#include "records/user_select_panel.h"
#include "tests/records/records_fixtures.h"
#include "tests/support/qlt_run.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/list_menu.h"
#include "toolkit/push_button.h"

namespace qlt {
namespace {

using testing::Bytes;

std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

struct Point {
  int x = 0, y = 0;
};

const char* const kWelcome[] = {"                                    ", nullptr};

// Scripts wait for the first panel to open before typing: keys typed before it are dropped.

// Where the list entries of the user selection lie on the VGA screen for these names: the
// panel is centred, the list below the twelve welcome lines.
std::vector<Point> UserListEntries(const std::vector<std::string>& names) {
  testing::ToolkitScreen probe;
  UserNameTable table;
  for (const std::string& name : names) AddName(table, name);
  const std::vector<std::string> entries = BuildUserList(table);
  std::vector<const char*> list;
  for (const std::string& entry : entries) list.push_back(entry.c_str());
  list.push_back(nullptr);
  std::vector<const char*> welcome(12, "                                    ");
  welcome.push_back(nullptr);
  auto make = [&](int x, int y) {
    return Send(UserSelectPanelProc, "CREATE", "user name", x, y, welcome.data(), list.data(),
                probe.scheme(), nullptr)
        .As<UserSelectPanel>();
  };
  UserSelectPanel* sized = make(0, 0);
  const int w = sized->w, h = sized->h;
  Send(UserSelectPanelProc, "DESTROY", sized);
  UserSelectPanel* panel = make((probe.maxX() - w) / 2, (probe.maxY() - h) / 2);
  std::vector<Point> points;
  const auto* menu = static_cast<const ListMenu*>(panel->list);
  for (int i = 0; i < menu->count; ++i) points.push_back({menu->items[size_t(i)]->x + 8, menu->items[size_t(i)]->y + 3});
  Send(UserSelectPanelProc, "DESTROY", panel);
  return points;
}

Point QuitEntry() {
  testing::ToolkitScreen probe;
  auto* bar = Send(MenuBarProc, "CREATE", "main menu", 1, 24, probe.scheme()).As<MenuBar>();
  const PushButton* quit = bar->entries[static_cast<size_t>(MenuEntry::Quit)];
  const Point point{quit->x + quit->w / 2, quit->y + quit->h / 2};
  Send(MenuBarProc, "DESTROY", bar);
  return point;
}

size_t FilesIn(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(Session, AFirstRunAsksForANameAndKeepsIt) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const auto result = testing::RunQltScripted({}, "wait 300\ntype Alice  \nwait 50\nkey Enter\nwait 100\n");
  EXPECT_EQ(result.status, 3) << "the main screen waited for input";
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), testing::NameFile({"Alice"}));
  EXPECT_EQ(globalSettings.currentUser, 1);
  EXPECT_EQ(FilesIn(folder), 1u);
}

TEST(Session, AnEmptyOrCancelledFirstNameEndsTheProgram) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  for (const char* script : {"wait 300\nkey Enter\nwait 100\n", "wait 300\ntype    \nwait 50\nkey Enter\nwait 100\n"}) {
    const auto result = testing::RunQltScripted({}, script);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "QUAVERLINTHORP cancelled...\n");
    EXPECT_EQ(FilesIn(folder), 0u);
  }
}

TEST(Session, ASecondRunOffersTheListAndNewUserTakesTheFreeSlot) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  Bytes spare(22, 0x5A);
  const Bytes names = testing::NameFile({"Ann", "Bob"}, spare);
  testing::WriteBytes(folder / "QLT.CFG", names);
  const std::vector<Point> entries = UserListEntries({"Ann", "Bob"});
  ASSERT_EQ(entries.size(), 3u);

  auto bob = testing::RunQltScripted({}, Click(entries[1].x, entries[1].y) + "wait 300\n");
  EXPECT_EQ(bob.status, 3);
  EXPECT_EQ(globalSettings.currentUser, 2);
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), names) << "choosing writes nothing";

  auto cy = testing::RunQltScripted(
      {}, Click(entries[2].x, entries[2].y) + "wait 300\ntype Cy\nwait 50\nkey Enter\nwait 100\n");
  EXPECT_EQ(cy.status, 3);
  EXPECT_EQ(globalSettings.currentUser, 3);
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), testing::NameFile({"Ann", "Bob", "Cy"}, spare));

  // NEW USER (now the fourth entry) and then nothing typed: cancelled.
  const std::vector<Point> three = UserListEntries({"Ann", "Bob", "Cy"});
  auto none = testing::RunQltScripted({}, Click(three[3].x, three[3].y) +
                                              "wait 300\nkey Enter\nwait 100\n");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.output, "QUAVERLINTHORP cancelled...\n");
}

TEST(Session, QuittingWithoutAChangeWritesNothing) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const Bytes names = testing::NameFile({"Ann"});
  testing::WriteBytes(folder / "QLT.CFG", names);
  // A settings file of the old program: references of its memory, exercise 99.
  Bytes settings(262, 0);
  for (size_t i : {0u, 1u, 2u, 3u, 236u, 237u, 238u, 239u}) settings[i] = 0xEE;
  settings[4] = 3;   // melody length
  settings[6] = 64;  // volume
  settings[234] = 99;
  testing::WriteBytes(folder / "USER1.CFG", settings);
  const std::vector<Point> entries = UserListEntries({"Ann"});
  const Point quit = QuitEntry();
  const auto result = testing::RunQltScripted(
      {}, Click(entries[0].x, entries[0].y) + "wait 300\n" + Click(quit.x, quit.y) + "wait 100\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(testing::ReadBytes(folder / "USER1.CFG"), settings);
  EXPECT_EQ(FilesIn(folder), 2u);
  // Option U: user 1 without a question, and again nothing written.
  const auto skipped = testing::RunQltScripted({"U"}, Click(quit.x, quit.y) + "wait 100\n");
  EXPECT_EQ(skipped.status, 0);
  EXPECT_EQ(FilesIn(folder), 2u);
}

// The whole session: a new name, a run of 10 drills answered with `heard`, the summary, REPORT
// to a file, PROGRESS, EXIT, QUIT with the save question, and a second run that lists the user
// and charts one bar. It needs the exercise run and its drills in the program.
TEST(Session, AWholeSessionFromTheFirstNameToTheSecondRunsChart) {
  GTEST_SKIP() << "needs the exercise run (exercise panel, controller and its end-of-run "
                  "slot: branch run) and the drill generators and players (branch theory) in "
                  "the program; enabled when they are merged";
}

}  // namespace
}  // namespace qlt
