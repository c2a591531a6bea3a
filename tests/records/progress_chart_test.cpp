// The progress chart: which scores become bars, how tall, the moving-average marks, the empty
// chart; and the gallery of the records' panels.
#include <gtest/gtest.h>

#include "core/global_settings.h"
#include "core/handles.h"
#include "options/option_set.h"
#include "platform/graphics.h"
#include "records/exercise_summary.h"
#include "records/name_entry_panel.h"
#include "records/post_exercise_panel.h"
#include "records/progress_chart.h"
#include "records/report_text.h"
#include "records/user_names.h"
#include "records/user_select_panel.h"
#include "records/user_session.h"
#include "tests/records/records_fixtures.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/drawing.h"
#include "toolkit/ok_panel.h"

namespace qlt {
namespace {

using testing::Bytes;

// Scores of 10 to 200 in steps of 10 give each window an exact mean. Up to index 10 the window is
// still growing: index 2 averages 10, 20 and 30 to 20, and (2 + 2) * 10 / 2 is 20. From index 11
// on it holds twelve runs, so index 19 must drop the first eight and average 90 to 200.
TEST(ProgressChart, TheMovingAverageOfTheFirstElevenRunsIsOverTheRunsSoFar) {
  std::vector<int16_t> scores;
  for (int i = 1; i <= 20; ++i) scores.push_back(static_cast<int16_t>(i * 10));
  for (size_t i = 0; i < 11; ++i) {
    EXPECT_DOUBLE_EQ(MovingAverage(scores, i), (i + 2) * 10 / 2.0) << i;  // mean of 10 .. 10(i+1)
  }
  EXPECT_DOUBLE_EQ(MovingAverage(scores, 11), 65.0);   // 10 .. 120
  EXPECT_DOUBLE_EQ(MovingAverage(scores, 19), 145.0);  // 90 .. 200
}

// The chart drawn for a progress file, and where its bars stand.
struct DrawnChart {
  // The exercise number also names the scratch folder. An empty file argument writes no USER1.PRG
  // at all, which is how the no-data case is set up.
  explicit DrawnChart(const Bytes& file, int16_t exercise) {
    const auto folder = testing::FreshFolder(std::to_string(exercise));
    if (!file.empty()) testing::WriteBytes(folder / "USER1.PRG", file);
    // Both messages are sent while the working folder is the scratch folder, because the progress
    // file is found by its relative name. The folder is left when the constructor ends; the drawn
    // pixels stay on the screen for the checks.
    testing::WorkingFolder inside(folder.string());
    chart =
        Send(ProgressChartProc, msg::kCreate, "progress chart", 40, 60, screen.scheme(), nullptr)
            .As<ProgressChart>();
    // The 1 is the user number and matches USER1.PRG above.
    Send(ProgressChartProc, msg::kShow, chart, 1, exercise);
    // a and b are the left column and top row inside the plot's frame, and c is its height in
    // rows. c is worked out from the OK button's height, so a change to the chart's layout must be
    // repeated here.
    a = chart->x + 5;
    b = chart->y + 5;
    c = chart->h - 4 - 6 - chart->okButton->h - 2;
  }
  // The body runs before the members are destroyed, so the chart is destroyed while its screen
  // still exists.
  ~DrawnChart() { Send(ProgressChartProc, msg::kDestroy, chart); }
  // The highest row of a bar's first column in the bar or mark colour, from the plot's top frame
  // line (the 100 % level) down; -1 when there is none.
  int Top(int bar) const {
    // Bars stand three pixels apart, so bar 2 starts at a + 6.
    const int x = a + 3 * bar;
    for (int y = b - 1; y < b + c; ++y) {
      const int colour = gfx::GetPixel(x, y);
      // 9 is the bar's colour and 11 the mark's. Either counts, since a mark level with the top of
      // its bar covers the bar's own first rows.
      if (colour == 9 || colour == 11) return y;
    }
    return -1;
  }
  // The row of a level, with the division rounding down as integers do. With c at 80, 50 % is b +
  // 39, 100 % is b - 1 and 0 % is b + 79, the same span that Top searches.
  int Level(int percent) const { return b + c - percent * c / 100 - 1; }
  testing::ToolkitScreen screen;
  ProgressChart* chart = nullptr;
  int a = 0, b = 0, c = 0;
};

TEST(ProgressChart, BarsOfOneExerciseOldestLeftHeightsFromTheScore) {
  // Exercise 2 scores 500 and 900 among records of exercises 0 and 5, then a fragment.
  const Bytes file = testing::ProgressBytes({{0, 100}, {2, 500}, {5, 300}, {2, 900}}, {2, 0});
  DrawnChart drawn(file, 2);
  // The first bar's average is its own score, so its mark lies at its top. A score of 500 is 50.0
  // %.
  EXPECT_EQ(drawn.Top(0), drawn.Level(50));
  // The second bar: its mark (the average 700) stands below its top.
  EXPECT_EQ(drawn.Top(1), drawn.Level(90));
  EXPECT_EQ(drawn.Top(2), -1) << "two bars only";
}

TEST(ProgressChart, AScoreOf1000ReachesThePlotsTopFrameLineWithItsMark) {
  // Two equal scores keep the average at 1000 for both bars, so mark and bar meet at the highest
  // level. The mark is three columns wide and two rows high; its upper row lies on the frame line
  // and its lower row is the plot's first.
  DrawnChart drawn(testing::ProgressBytes({{2, 1000}, {2, 1000}}), 2);
  ASSERT_EQ(drawn.Level(100), drawn.b - 1);
  for (int bar : {0, 1}) {
    const int x = drawn.a + 3 * bar;
    EXPECT_EQ(gfx::GetPixel(x, drawn.b - 1), 11) << bar << ": the mark's top row";
    EXPECT_EQ(gfx::GetPixel(x + 2, drawn.b), 11) << bar << ": the mark's bottom row";
    EXPECT_EQ(gfx::GetPixel(x + 1, drawn.b + 1), 9) << bar << ": the bar below the mark";
  }
}

TEST(ProgressChart, TheLatest183AreShownAndBarsAbove1000StopAtTheTop) {
  std::vector<std::pair<int16_t, int16_t>> records;
  // These 17 oldest runs must drop out of the 200. If the chart kept the oldest instead, the mark
  // over bar 11 would stand at 100 %.
  for (int i = 0; i < 17; ++i) records.push_back({3, 1000});
  for (int i = 0; i < 183; ++i) records.push_back({3, int16_t(i == 0 ? 1500 : 100)});
  DrawnChart drawn(testing::ProgressBytes(records), 3);
  EXPECT_EQ(drawn.Top(0), drawn.Level(100)) << "a score of 150 % is cut at the 100 % level";
  EXPECT_EQ(drawn.Top(182), drawn.Level(10));
  // The 12-run average after the tall first bar: (1500 + 11 * 100) / 12 = 216 -> 21 %.
  EXPECT_EQ(gfx::GetPixel(drawn.a + 3 * 11, drawn.Level(21)), 11);
}

TEST(ProgressChart, NoFileShowsNoData) {
  DrawnChart drawn({}, 4);
  EXPECT_EQ(drawn.Top(0), -1);
  bool text = false;
  // The search covers a band 168 pixels wide and eight rows high below the plot's middle. One
  // pixel in colour 15 is enough, so this proves that something is written there, not what it
  // says.
  for (int x = drawn.a + 120; x < drawn.a + 120 + 21 * 8 && !text; ++x) {
    for (int y = drawn.b + drawn.c / 2 + 6; y < drawn.b + drawn.c / 2 + 14; ++y) {
      text = text || gfx::GetPixel(x, y) == 15;
    }
  }
  EXPECT_TRUE(text) << "NO DATA AVAILABLE";
}

// The gallery: the name entry, the user list, the summary panel, the chart with many records
// and with none, and the current options listing.
std::vector<const char*> Table(const std::vector<std::string>& lines) {
  // The table only borrows the strings' characters and ends with a null pointer. The vector passed
  // in must outlive the table and stay unchanged, so callers keep it in a named variable.
  std::vector<const char*> table;
  for (const std::string& line : lines) table.push_back(line.c_str());
  table.push_back(nullptr);
  return table;
}

void Desk(testing::ToolkitScreen& screen) {
  // maxX and maxY are the last coordinates, hence the + 1 for the full size. Covering the whole
  // screen wipes the previous panel before the next picture.
  FillInset(0, 0, screen.maxX() + 1, screen.maxY() + 1, 0, screen.scheme()->deskColour,
            kDotsPattern);
}

TEST(RecordsGallery, Panels) {
  const char* const instructions[] = {
      "                                  ", " Please use the computer keyboard ",
      " to type in your name.            ", "                                  ", nullptr};
  std::vector<std::pair<int16_t, int16_t>> many;
  // 240 runs are more than the 183 a chart can show, and some pass 1000 (run 170 scores 300 + 690
  // + 170 = 1160), so the picture also has bars cut at the top.
  for (int i = 0; i < 240; ++i) many.push_back({1, int16_t(300 + (i * 37) % 700 + i)});
  const auto folder = testing::FreshFolder("");
  testing::WriteBytes(folder / "USER1.PRG", testing::ProgressBytes(many));
  testing::WorkingFolder inside(folder.string());
  for (const testing::DisplayCase& display : testing::AllDisplays()) {
    SCOPED_TRACE(display.tag);
    testing::ToolkitScreen screen(display);
    ColorScheme* scheme = screen.scheme();

    Desk(screen);
    UserNameTable table;
    for (const char* name : {"Ann", "Bob", "Cy", "Dee", "Ed"}) AddName(table, name);
    const std::vector<std::string> entries = BuildUserList(table);
    const auto entryTable = Table(entries);
    auto* select = Send(UserSelectPanelProc, msg::kCreate, "user name", 20, 5, kWelcomeLines,
                        entryTable.data(), scheme, nullptr)
                       .As<UserSelectPanel>();
    Send(UserSelectPanelProc, msg::kShow, select);
    auto* entry = Send(NameEntryPanelProc, msg::kCreate, "user name", screen.maxX() / 2 + 10,
                       screen.maxY() / 4, "Dee", instructions, scheme, nullptr)
                      .As<NameEntryPanel>();
    // The entry panel is shown while the list is still up, so one picture holds both. They are
    // destroyed in the reverse order.
    Send(NameEntryPanelProc, msg::kShow, entry);
    screen.Snap(std::string("records_users_") + display.tag);
    Send(NameEntryPanelProc, msg::kDestroy, entry);
    Send(UserSelectPanelProc, msg::kDestroy, select);

    Desk(screen);
    const std::vector<std::string> summaryLines =
        SummaryLines({8, 3, 10, 4}, 153, 875, static_cast<int16_t>(display.kind));
    const auto summary = Table(summaryLines);
    auto* panel = Send(PostExercisePanelProc, msg::kCreate, "post ex menu", 150,
                       screen.maxY() / 2 - 25, summary.data(), scheme, nullptr)
                      .As<PostExercisePanel>();
    Send(PostExercisePanelProc, msg::kShow, panel);
    screen.Snap(std::string("records_summary_") + display.tag);
    Send(PostExercisePanelProc, msg::kDestroy, panel);

    for (int16_t exercise : {1, 7}) {  // many records, none
      Desk(screen);
      auto* chart = Send(ProgressChartProc, msg::kCreate, "progress chart", 30, 40, scheme, nullptr)
                        .As<ProgressChart>();
      Send(ProgressChartProc, msg::kShow, chart, 1, exercise);
      // The chart is destroyed before the picture is taken, unlike the other panels here, so the
      // picture holds what stays on the screen afterwards.
      Send(ProgressChartProc, msg::kDestroy, chart);
      screen.Snap(std::string(exercise == 1 ? "records_chart_many_" : "records_chart_none_") +
                  display.tag);
    }

    Desk(screen);
    OptionSet options;
    ApplyDefaultOptions(options);
    options.intervals.fill(1);
    options.drillsPerExercise = 10;
    const std::vector<std::string> listing =
        CurrentOptionsLines(options, 2, PadTo("Ann", 20), static_cast<int16_t>(display.kind));
    std::vector<std::string> padded;
    // Every line is padded to one width, and the table points into padded, not into listing.
    for (const std::string& line : listing) padded.push_back(PadTo(line, 56));
    const auto listingTable = Table(padded);
    auto* ok =
        Send(OkPanelProc, msg::kCreate, "warning", 60, 40, listingTable.data(), scheme, nullptr)
            .As<OkPanel>();
    // The scheme's text colours are sent before kShow, so that they are set when the panel is
    // drawn.
    Send(OkPanelProc, msg::kUpdate, ok, scheme->textFg, scheme->textBg);
    Send(OkPanelProc, msg::kShow, ok);
    screen.Snap(std::string("records_options_") + display.tag);
    Send(OkPanelProc, msg::kDestroy, ok);
  }
}

}  // namespace
}  // namespace qlt
