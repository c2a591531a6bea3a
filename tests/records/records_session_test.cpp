// Whole runs of QLT on the test machine: the user selection at start, the files it writes, the
// quit; and a whole exercise session once the exercise run is in the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/menu_bar.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "records/exercise_summary.h"
#include "records/post_exercise_panel.h"
#include "records/progress_chart.h"
#include "records/progress_file.h"
#include "records/user_names.h"
#include "records/user_select_panel.h"
#include "tests/exercise/run_script.h"
#include "tests/records/panel_buttons.h"
#include "tests/records/records_fixtures.h"
#include "tests/support/qlt_run.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/list_menu.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/ok_panel.h"
#include "toolkit/push_button.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

using testing::Bytes;
namespace fs = std::filesystem;

using testing::Click;
using testing::OkButton;
using testing::Point;
using testing::YesNoButtons;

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
    return Send(UserSelectPanelProc, msg::kCreate, "user name", x, y, welcome.data(), list.data(),
                probe.scheme(), nullptr)
        .As<UserSelectPanel>();
  };
  UserSelectPanel* sized = make(0, 0);
  const int w = sized->w, h = sized->h;
  Send(UserSelectPanelProc, msg::kDestroy, sized);
  UserSelectPanel* panel = make((probe.maxX() - w) / 2, (probe.maxY() - h) / 2);
  std::vector<Point> points;
  const auto* menu = static_cast<const ListMenu*>(panel->list);
  for (int i = 0; i < menu->count; ++i)
    points.push_back({menu->items[size_t(i)]->x + 8, menu->items[size_t(i)]->y + 3});
  Send(UserSelectPanelProc, msg::kDestroy, panel);
  return points;
}

// The middle of an entry of the menu bar.
Point MenuBarEntry(MenuEntry which) {
  testing::ToolkitScreen probe;
  auto* bar = Send(MenuBarProc, msg::kCreate, "main menu", 1, 24, probe.scheme()).As<MenuBar>();
  const PushButton* entry = bar->entries[static_cast<size_t>(which)];
  const Point point{entry->x + entry->w / 2, entry->y + entry->h / 2};
  Send(MenuBarProc, msg::kDestroy, bar);
  return point;
}

Point QuitEntry() { return MenuBarEntry(MenuEntry::Quit); }

size_t FilesIn(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(Session, AFirstRunAsksForANameAndKeepsIt) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const auto result =
      testing::RunQltScripted({}, "wait 300\ntype Alice  \nwait 50\nkey Enter\nwait 100\n");
  EXPECT_EQ(result.status, 3) << "the main screen waited for input";
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), testing::NameFile({"Alice"}));
  EXPECT_EQ(globalSettings.currentUser, 1);
  EXPECT_EQ(FilesIn(folder), 1u);
}

// Closing the host window ends the program as QUIT does, wherever it waits: in the first name
// entry, in the user list, or at the main screen; nothing is written and nothing aborts.
TEST(Session, ClosingTheWindowInAStartUpDialogEndsTheProgramCleanly) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const auto entry = testing::RunQltScripted({}, "wait 300\ntype Al\nclose\nwait 100\n");
  EXPECT_EQ(entry.status, 0);
  EXPECT_EQ(entry.output, "");
  EXPECT_EQ(FilesIn(folder), 0u) << "no name was kept";

  testing::WriteBytes(folder / "QLT.CFG", testing::NameFile({"Ann"}));
  const auto list = testing::RunQltScripted({}, "wait 300\nclose\nwait 100\n");
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), testing::NameFile({"Ann"}));

  const auto main_screen = testing::RunQltScripted({"U"}, "wait 300\nclose\nwait 100\n");
  EXPECT_EQ(main_screen.status, 0);
}

TEST(Session, AnEmptyOrCancelledFirstNameEndsTheProgram) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  for (const char* script :
       {"wait 300\nkey Enter\nwait 100\n", "wait 300\ntype    \nwait 50\nkey Enter\nwait 100\n"}) {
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

  // The host window names who is training.
  std::string title;
  const auto titled = [&title](pc::Machine& machine) { title = machine.window_title(); };
  auto bob =
      testing::RunQltScripted({}, Click(entries[1].x, entries[1].y) + "wait 300\n", {}, titled);
  EXPECT_EQ(bob.status, 3);
  EXPECT_EQ(title, "Quaverlinthorp - Bob");
  EXPECT_EQ(globalSettings.currentUser, 2);
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), names) << "choosing writes nothing";

  auto cy = testing::RunQltScripted(
      {}, Click(entries[2].x, entries[2].y) + "wait 300\ntype Cy\nwait 50\nkey Enter\nwait 100\n",
      {}, titled);
  EXPECT_EQ(cy.status, 3);
  EXPECT_EQ(title, "Quaverlinthorp - Cy");
  EXPECT_EQ(globalSettings.currentUser, 3);
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), testing::NameFile({"Ann", "Bob", "Cy"}, spare));

  // NEW USER (now the fourth entry) and then nothing typed: cancelled.
  const std::vector<Point> three = UserListEntries({"Ann", "Bob", "Cy"});
  auto none = testing::RunQltScripted(
      {}, Click(three[3].x, three[3].y) + "wait 300\nkey Enter\nwait 100\n");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.output, "QUAVERLINTHORP cancelled...\n");
}

TEST(Session, TheWindowTitleShowsANameOfTheKeyboardsCodePage) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  testing::WriteBytes(folder / "QLT.CFG", testing::NameFile({"M\x81ller", "A\x07"}));
  const std::vector<Point> entries = UserListEntries({"M\x81ller", "A\x07"});
  for (size_t user : {0u, 1u}) {
    std::string title;
    const auto titled = [&title](pc::Machine& machine) { title = machine.window_title(); };
    const auto run = testing::RunQltScripted(
        {}, Click(entries[user].x, entries[user].y) + "wait 300\n", {}, titled);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(title, user == 0 ? "Quaverlinthorp - M\u00FCller" : "Quaverlinthorp - A?");
  }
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

// Where the Level entry's list has " Skill Level 2 ".
Point LevelTwo() {
  testing::ToolkitScreen probe;
  auto* bar = Send(MenuBarProc, msg::kCreate, "main menu", 1, 24, probe.scheme()).As<MenuBar>();
  const PushButton* level = bar->entries[static_cast<size_t>(MenuEntry::Level)];
  const char* const labels[] = {" Skill Level 1 ",
                                " Skill Level 2 ",
                                " Skill Level 3 ",
                                " Skill Level 4 ",
                                " Skill Level 5 ",
                                " Skill Level 6 ",
                                nullptr};
  const ActionProc actions[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  auto* list = Send(ListMenuProc, msg::kCreate, "level menu", level->x, bar->y + bar->h,
                    probe.scheme(), labels, actions)
                   .As<ListMenu>();
  const Point point{list->items[1]->x + 8, list->items[1]->y + 3};
  Send(ListMenuProc, msg::kDestroy, list);
  Send(MenuBarProc, msg::kDestroy, bar);
  return point;
}

// The clicks that choose Skill Level 2 from the Level entry and answer YES to the overwrite.
std::string ChooseLevelTwo() {
  const Point level = MenuBarEntry(MenuEntry::Level);
  const Point two = LevelTwo();
  const Point overwriteYes =
      YesNoButtons({" This action will overwrite all ", " all of your current options.   ",
                    " Would you like to proceed with ", " the changes?                   "},
                   two)
          .first;
  return Click(level.x, level.y) + Click(two.x, two.y) + Click(overwriteYes.x, overwriteYes.y);
}

TEST(Session, AChangedOptionIsSavedAtQuitOnYesAndNotOnNo) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  testing::WriteBytes(folder / "QLT.CFG", testing::NameFile({"Ann"}));
  const Point ann = UserListEntries({"Ann"})[0];
  const Point quit = QuitEntry();
  const auto [saveYes, saveNo] = YesNoButtons({" Save your option changes ", " to disk? "}, quit);
  const std::string change =
      Click(ann.x, ann.y) + "wait 300\n" + ChooseLevelTwo() + "wait 100\n" + Click(quit.x, quit.y);

  const auto no = testing::RunQltScripted({}, change + Click(saveNo.x, saveNo.y) + "wait 100\n");
  EXPECT_EQ(no.status, 0);
  EXPECT_FALSE(fs::exists(folder / "USER1.CFG"));

  const auto yes = testing::RunQltScripted({}, change + Click(saveYes.x, saveYes.y) + "wait 100\n");
  EXPECT_EQ(yes.status, 0);
  const Bytes file = testing::ReadBytes(folder / "USER1.CFG");
  ASSERT_EQ(file.size(), 262u);
  EXPECT_EQ(testing::WordAt(file, 20), 2) << "skill level";
  EXPECT_EQ(testing::WordAt(file, 4), 4) << "level 2's melody length";
  EXPECT_EQ(testing::WordAt(file, 12), 72);
  EXPECT_EQ(testing::WordAt(file, 18), 4);
  EXPECT_EQ(testing::WordAt(file, 232), 1);
  EXPECT_EQ(testing::WordAt(file, 234), 1) << "the Melody exercise";
  for (size_t offset : {0u, 2u, 86u, 112u, 114u, 236u, 238u}) {
    EXPECT_EQ(testing::WordAt(file, offset), 0) << offset;
  }
  for (size_t offset = 240; offset < 262; offset += 2) EXPECT_EQ(testing::WordAt(file, offset), 0);

  // The next run loads it: quitting again without a change writes nothing.
  const auto stamp = fs::last_write_time(folder / "USER1.CFG");
  const auto again = testing::RunQltScripted(
      {}, Click(ann.x, ann.y) + "wait 300\n" + Click(quit.x, quit.y) + "wait 100\n");
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(testing::ReadBytes(folder / "USER1.CFG"), file);
  EXPECT_EQ(fs::last_write_time(folder / "USER1.CFG"), stamp);
}

// OK of the progress chart opened at a point (moved to stay on the screen).
Point ChartOk(Point at) {
  testing::ToolkitScreen probe;
  auto* chart =
      Send(ProgressChartProc, msg::kCreate, "progress chart", at.x, at.y, probe.scheme(), nullptr)
          .As<ProgressChart>();
  const Point ok{chart->okButton->x + 5, chart->okButton->y + 3};
  Send(ProgressChartProc, msg::kDestroy, chart);
  return ok;
}

// The whole session: a new name, a change of level, a run of 10 single-note drills answered with
// `heard`, the summary, REPORT to the printer file, PROGRESS, EXIT, QUIT with the save question;
// then a second run that lists the user and opens the chart of the exercise with its one bar.
// The summary panel after a run of ten drills, and where REPORT's print question says YES and
// the printer message's OK lie.
struct PrintClicks {
  testing::SummaryButtons summary;
  Point yes, check;
};

PrintClicks PrintFromTheSummary() {
  PrintClicks clicks;
  clicks.summary = testing::SummaryPanelButtons(SummaryLines({10, 0, 10, 0}, 0, 0, 2));
  clicks.yes = YesNoButtons({" Would you like to print ", " an activity report for  ",
                             " this last exercise? "},
                            clicks.summary.report)
                   .first;
  clicks.check = OkButton({" Please make sure your printer ", " is powered up, connected and  ",
                           " properly configured. ", " "},
                          {640 / 2 - 100, 350 / 2 - 20});
  return clicks;
}

TEST(Session, AWholeSessionFromTheFirstNameToTheSecondRunsChart) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const Point quit = QuitEntry();
  const PrintClicks print = PrintFromTheSummary();
  const testing::SummaryButtons& summary = print.summary;
  const Point printYes = print.yes;
  const Point printCheck = print.check;
  const Point chartOk = ChartOk(summary.progress);
  const Point saveYes = YesNoButtons({" Save your option changes ", " to disk? "}, quit).first;

  std::string first = "wait 300\ntype Alice\nwait 50\nkey Enter\nwait 300\n";
  first += ChooseLevelTwo() + "wait 100\n";
  first += testing::ChooseKind(0) + testing::kStart + testing::kCountdownAndDrill;
  for (int drill = 0; drill < 10; ++drill) first += std::string("heard\n") + testing::kNextDrill;
  first += Click(summary.report.x, summary.report.y) + Click(printYes.x, printYes.y) +
           Click(printCheck.x, printCheck.y) + "wait 200\n";
  first += Click(summary.progress.x, summary.progress.y) + "snap " +
           (folder.parent_path() / "first_chart.png").string() + "\n" +
           Click(chartOk.x, chartOk.y) + Click(summary.exit.x, summary.exit.y) + "wait 300\n";
  first += Click(quit.x, quit.y) + Click(saveYes.x, saveYes.y) + "wait 100\n";
  const auto run1 = testing::RunQltScripted({}, first);
  EXPECT_EQ(run1.status, 0) << "the session ends with QUIT";
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), testing::NameFile({"Alice"}));

  // One record of exercise 0; its score is the summary's and the report's.
  const auto records = DecodeProgressRecords(testing::ReadBytes(folder / "USER1.PRG"));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].exercise, 0);
  EXPECT_GT(records[0].score, 0);
  const Bytes printed = testing::ReadBytes(folder / "QLT.PRN");
  const std::string report(printed.begin(), printed.end());
  EXPECT_NE(report.find("Quaverlinthorp EXERCISE REPORT"), std::string::npos);
  EXPECT_NE(report.find("                    User: Alice               \r\n"), std::string::npos);
  EXPECT_NE(report.find("                    Exercise: SINGLE NOTE\r\n"), std::string::npos);
  EXPECT_NE(report.find("  Drills presented:   10\r\n  Mistakes:    0\r\n"), std::string::npos);
  char score[48];
  std::snprintf(score, sizeof score, "  Progress Score: %6.1f\r\n", records[0].score / 10.0);
  EXPECT_NE(report.find(score), std::string::npos) << report;
  // The level change was saved.
  const Bytes settings = testing::ReadBytes(folder / "USER1.CFG");
  ASSERT_EQ(settings.size(), 262u);
  EXPECT_EQ(testing::WordAt(settings, 20), 2);
  EXPECT_EQ(testing::WordAt(settings, 234), 0) << "the single-note exercise";

  // The second run: the list, Alice, the Progress pull-down's Single Note chart.
  const Point alice = UserListEntries({"Alice"})[0];
  const std::string second = Click(alice.x, alice.y) + "wait 300\nclick 370 34\nwait 50\n" +
                             "click 380 57\nwait 100\nsnap " +
                             (folder.parent_path() / "second_chart.png").string() + "\n";
  const auto run2 = testing::RunQltScripted({}, second);
  EXPECT_EQ(run2.status, 3);
  EXPECT_EQ(globalSettings.currentUser, 1);
  EXPECT_TRUE(fs::exists(folder.parent_path() / "second_chart.png"));
}

TEST(Session, ARunChangesNoSettingAndTheDriveNotReadyAtStartIsAnswered) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const testing::SummaryButtons summary =
      testing::SummaryPanelButtons(SummaryLines({10, 0, 10, 0}, 0, 0, 2));
  const Point quit = QuitEntry();
  // Melody, the default exercise, answered by ear: the run sets only run-time words.
  std::string script = std::string(testing::kStart) + testing::kCountdownAndDrill;
  for (int drill = 0; drill < 10; ++drill) script += std::string("heard\n") + testing::kNextDrill;
  script +=
      Click(summary.exit.x, summary.exit.y) + "wait 300\n" + Click(quit.x, quit.y) + "wait 100\n";
  const auto run = testing::RunQltScripted({"U"}, script);
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(fs::exists(folder / "USER1.CFG")) << "nothing changed, nothing written";
  const auto records = DecodeProgressRecords(testing::ReadBytes(folder / "USER1.PRG"));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].exercise, 1);

  // A drive not ready at the first file access (the name file): the disk question in the middle
  // of the screen; YES tries again and the program goes on to the name entry.
  const Point retry = YesNoButtons({"                         ", "   DISK ERROR.  Retry?   ",
                                    "                         "},
                                   {640 / 2 - 100, 350 / 2 - 50})
                          .first;
  const auto notReady = testing::RunQltScripted(
      {}, Click(retry.x, retry.y) + "wait 300\ntype Bo\nwait 50\nkey Enter\nwait 100\n",
      [](pc::MachineConfig& config) { config.disk = pc::DiskMode::NotReady; });
  EXPECT_EQ(notReady.status, 3);
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), testing::NameFile({"Bo"}));
}

// Six stored users and a drive not ready at the first access, answered NO: the name file is
// there but unread. The name typed then is not written over the six (the disk message says it
// is not kept), and the new user's session writes no settings or progress file of user 1, which
// is Ann's; the report still names the new user.
TEST(Session, ANameFileThatCouldNotBeReadIsNeverWrittenOverAndTheNewUserSavesNothing) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const Bytes names = testing::NameFile({"Ann", "Bob", "Cy", "Di", "Ed", "Flo"}, Bytes(22, 0x5A));
  Bytes settings(262, 0);
  settings[234] = 2;  // Ann's exercise: Interval
  const Bytes progress = {1, 0, 0xF4, 1, 2, 0, 0xC8, 0};
  testing::WriteBytes(folder / "QLT.CFG", names);
  testing::WriteBytes(folder / "USER1.CFG", settings);
  testing::WriteBytes(folder / "USER1.PRG", progress);

  const Point no = YesNoButtons({"                         ", "   DISK ERROR.  Retry?   ",
                                 "                         "},
                                {640 / 2 - 100, 350 / 2 - 50})
                       .second;
  const Point diskOk =
      OkButton({"                                   ", " Sorry... an error occured while   ",
                " saving your information. Have you ", " run out of room on your disk?     ",
                "                                   "},
               no);
  const PrintClicks print = PrintFromTheSummary();
  const testing::SummaryButtons& summary = print.summary;
  const Point printYes = print.yes;
  const Point printCheck = print.check;
  const Point quit = QuitEntry();
  std::string script = Click(no.x, no.y) + "wait 300\ntype Zed\nwait 50\nkey Enter\nwait 300\n" +
                       Click(diskOk.x, diskOk.y) + "wait 300\n";
  // Single Note: an option changed, so a user on the disk would be asked about saving.
  script += testing::ChooseKind(0) + testing::kStart + testing::kCountdownAndDrill;
  for (int drill = 0; drill < 10; ++drill) script += std::string("heard\n") + testing::kNextDrill;
  script += Click(summary.report.x, summary.report.y) + Click(printYes.x, printYes.y) +
            Click(printCheck.x, printCheck.y) + "wait 200\n" +
            Click(summary.exit.x, summary.exit.y) + "wait 300\n" + Click(quit.x, quit.y) +
            "wait 100\n";
  const auto run = testing::RunQltScripted(
      {}, script, [](pc::MachineConfig& config) { config.disk = pc::DiskMode::NotReady; });
  EXPECT_EQ(run.status, 0) << "QUIT asked nothing";
  EXPECT_EQ(globalSettings.currentUser, 1);
  EXPECT_EQ(testing::ReadBytes(folder / "QLT.CFG"), names);
  EXPECT_EQ(testing::ReadBytes(folder / "USER1.CFG"), settings);
  EXPECT_EQ(testing::ReadBytes(folder / "USER1.PRG"), progress);
  EXPECT_EQ(FilesIn(folder), 4u) << "the report, and no other file";
  const Bytes printed = testing::ReadBytes(folder / "QLT.PRN");
  const std::string report(printed.begin(), printed.end());
  EXPECT_NE(report.find("                    User: Zed                 \r\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("  Drills presented:   10\r\n"), std::string::npos) << "the run was whole";

  // The next session reads the file: the six users are there.
  const auto next = testing::RunQltScripted({}, "wait 300\n");
  EXPECT_EQ(next.status, 3);
  EXPECT_EQ(userNameTable().UserCount(), 6);
}

// On the virtual clock the report's date and time are the machine's: the same session prints the
// same report, to the byte, whenever it runs.
TEST(Session, AReportPrintedOnTheVirtualClockRepeatsExactly) {
  const PrintClicks print = PrintFromTheSummary();
  const testing::SummaryButtons& summary = print.summary;
  const Point printYes = print.yes;
  const Point printCheck = print.check;
  std::string script = testing::ChooseKind(0) + testing::kStart + testing::kCountdownAndDrill;
  for (int drill = 0; drill < 10; ++drill) script += std::string("heard\n") + testing::kNextDrill;
  script += Click(summary.report.x, summary.report.y) + Click(printYes.x, printYes.y) +
            Click(printCheck.x, printCheck.y) + "wait 200\n";
  std::vector<std::string> reports;
  for (int run = 0; run < 2; ++run) {
    const auto folder = testing::FreshFolder("");
    testing::WorkingFolder inside(folder.string());
    testing::RunQltScripted({"U"}, script);
    const Bytes printed = testing::ReadBytes(folder / "QLT.PRN");
    reports.emplace_back(printed.begin(), printed.end());
  }
  EXPECT_NE(reports[0].find("\n                    Mon Jan  3 12:0"), std::string::npos)
      << reports[0];
  EXPECT_EQ(reports[0], reports[1]);
}

// With option U and a drive not ready at the first file access, answered NO, the settings file
// is there but was not read: the save at quit (the defaults and a change) is refused, the file
// kept; with the drive ready the same change is saved.
TEST(Session, ASettingsFileThatCouldNotBeReadIsNotReplaced) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const auto notReady = [](pc::MachineConfig& config) { config.disk = pc::DiskMode::NotReady; };
  const Point no = YesNoButtons({"                         ", "   DISK ERROR.  Retry?   ",
                                 "                         "},
                                {640 / 2 - 100, 350 / 2 - 50})
                       .second;
  Bytes settings(262, 0);
  settings[4] = 9;    // melody length
  settings[230] = 0;  // the guitar
  settings[232] = 1;
  settings[18] = 8;  // word 9: 4 in every file this program writes
  testing::WriteBytes(folder / "USER1.CFG", settings);
  const Point quit = QuitEntry();
  const Point saveYes = YesNoButtons({" Save your option changes ", " to disk? "}, quit).first;
  const std::string change =
      ChooseLevelTwo() + "wait 100\n" + Click(quit.x, quit.y) + Click(saveYes.x, saveYes.y);
  const auto save = testing::RunQltScripted(
      {"U"}, Click(no.x, no.y) + "wait 300\n" + change + "wait 1000\n",  // through the error tone
      notReady);
  EXPECT_EQ(save.status, 0);
  EXPECT_EQ(testing::ReadBytes(folder / "USER1.CFG"), settings);

  // The drive ready, the same change is saved.
  const auto ready = testing::RunQltScripted({"U"}, change + "wait 100\n");
  EXPECT_EQ(ready.status, 0);
  EXPECT_EQ(testing::WordAt(testing::ReadBytes(folder / "USER1.CFG"), 20), 2) << "skill level";
}

}  // namespace
}  // namespace qlt
