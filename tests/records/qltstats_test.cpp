// qltstats on folders built byte by byte: the numbers per user and exercise, the CSV, the files
// it leaves out, the chart pictures, and that the folder it reads is left as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

#include "platform/font8x8.h"
#include "platform/graphics.h"
#include "records/chart_picture.h"
#include "records/progress_chart.h"
#include "records/progress_file.h"
#include "records/progress_stats.h"
#include "records/stats_command.h"
#include "tests/records/records_fixtures.h"
#include "tests/support/hang_watchdog.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using Records = std::vector<std::pair<int16_t, int16_t>>;

// Six users with records of several exercises mixed, one with more than twelve runs.
struct SixUsers {
  SixUsers() : folder(testing::FreshFolder("")) {
    testing::WriteBytes(folder / "QLT.CFG",
                        testing::NameFile({"Ann", "Bob", "Cy, Jr.", "Dee", "Ed", "Flo"}));
    for (int16_t user = 1; user <= 6; ++user) {
      Records r;
      // The users get 9, 13, 17, 21, 25 and 29 runs. The exercise alternates between 1 and 9 +
      // user, except for user 4, whose runs are all of exercise 1 because i * 4 always divides by
      // 4.
      for (int i = 0; i < 5 + 4 * user; ++i) {
        r.push_back({int16_t((i * user) % 4 == 0 ? 1 : 9 + user), int16_t(100 + 37 * i + user)});
      }
      records[user] = r;
      // User 2's file ends in two bytes that are too few for a record. They must be passed over
      // without a problem being reported.
      testing::WriteBytes(folder / ("USER" + std::to_string(user) + ".PRG"),
                          testing::ProgressBytes(r, user == 2 ? Bytes{7, 7} : Bytes{}));
    }
  }
  fs::path folder;
  std::map<int16_t, Records> records;
};

// The expected statistics of one exercise, computed from the records.
ExerciseStats Expected(const Records& records, int16_t exercise) {
  // The exercise must occur in the records: with no score, front and back would be called on an
  // empty vector. The callers take the number from the same records.
  ExerciseStats e;
  e.exercise = exercise;
  for (auto [x, score] : records) {
    if (x == exercise) e.scores.push_back(score);
  }
  e.runs = static_cast<int>(e.scores.size());
  e.first = e.scores.front();
  e.last = e.scores.back();
  e.best = *std::max_element(e.scores.begin(), e.scores.end());
  // Scores are in file order, oldest first, so the last n are the latest. With fewer than twelve
  // runs the average is over all of them.
  const size_t n = std::min<size_t>(12, e.scores.size());
  e.average12 = std::accumulate(e.scores.end() - long(n), e.scores.end(), 0.0) / double(n);
  return e;
}

TEST(QltStats, TheNumbersOfEveryUserAndExercise) {
  SixUsers six;
  const FolderStats stats = ReadFolderStats(six.folder);
  EXPECT_TRUE(stats.problems.empty());
  ASSERT_EQ(stats.users.size(), 6u);
  for (const UserStats& u : stats.users) {
    SCOPED_TRACE(u.user);
    // Looked up by the user's number, not by the position in the list.
    const Records& r = six.records[u.user];
    std::vector<int16_t> exercises;
    for (auto [x, score] : r) exercises.push_back(x);
    // Sorted and without duplicates, this is the order the statistics must have: one entry for
    // each exercise, numbers rising.
    std::sort(exercises.begin(), exercises.end());
    exercises.erase(std::unique(exercises.begin(), exercises.end()), exercises.end());
    ASSERT_EQ(u.exercises.size(), exercises.size());
    for (size_t i = 0; i < exercises.size(); ++i) {
      const ExerciseStats want = Expected(r, exercises[i]);
      const ExerciseStats& got = u.exercises[i];
      EXPECT_EQ(got.exercise, want.exercise);
      EXPECT_EQ(got.runs, want.runs);
      EXPECT_EQ(got.first, want.first);
      EXPECT_EQ(got.last, want.last);
      EXPECT_EQ(got.best, want.best);
      EXPECT_DOUBLE_EQ(got.average12, want.average12);
    }
  }
  EXPECT_EQ(stats.users[2].name, "Cy, Jr.");
  // User 6 has 29 runs, 15 of exercise 1: its average is over the latest 12 only.
  EXPECT_EQ(stats.users[5].exercises[0].runs, 15);
}

TEST(QltStats, NamesInTheKeyboardsCodePageAreShownInUtf8AndControlCodesAsQuestionMarks) {
  const auto folder = testing::FreshFolder("");
  // The second name is split into two literals because a hex escape takes in every hex digit that
  // follows, and the e of "elia" is one. In the third name only the escape byte becomes a question
  // mark; the printable rest of the terminal sequence stays.
  testing::WriteBytes(folder / "QLT.CFG", testing::NameFile({"M\x81ller",
                                                             "\x80"
                                                             "elia \xE1",
                                                             "A\x1B[2Jb"}));
  const FolderStats stats = ReadFolderStats(folder);
  ASSERT_EQ(stats.users.size(), 3u);
  EXPECT_EQ(stats.users[0].name, "M\u00FCller");
  EXPECT_EQ(stats.users[1].name, "\u00C7elia \u00DF");
  EXPECT_EQ(stats.users[2].name, "A?[2Jb");
}

TEST(QltStats, TextAndCsv) {
  // The statistics are filled in by hand, so only the formatting is tested. Scores are in tenths
  // of a percent: 875 prints as 87.5, and the average of 937.5 is 93.75 % and prints as 93.8.
  FolderStats stats;
  UserStats u;
  u.user = 3;
  u.name = "Cy, Jr.";
  ExerciseStats e;
  e.exercise = 9;
  e.runs = 2;
  e.first = 875;
  e.last = 1000;
  e.best = 1000;
  e.average12 = 937.5;
  u.exercises.push_back(e);
  stats.users.push_back(u);
  // A user without runs gets a "no runs" line in the text but no row in the CSV.
  UserStats none;
  none.user = 4;
  none.name = "Dee";
  stats.users.push_back(none);
  // Names typed as spreadsheet formulas stay text in the CSV.
  UserStats formula = u;
  formula.user = 5;
  formula.name = "=HYPERLINK(\"x\")";
  stats.users.push_back(formula);
  formula.user = 6;
  formula.name = "@SUM(A1)";
  stats.users.push_back(formula);
  EXPECT_EQ(StatsText(stats),
            "User 3: Cy, Jr.\n"
            "  Exercise                       Runs  First   Last   Best  Avg12\n"
            "  Interval Identity                 2   87.5  100.0  100.0   93.8\n"
            "User 4: Dee\n"
            "  no runs\n"
            "User 5: =HYPERLINK(\"x\")\n"
            "  Exercise                       Runs  First   Last   Best  Avg12\n"
            "  Interval Identity                 2   87.5  100.0  100.0   93.8\n"
            "User 6: @SUM(A1)\n"
            "  Exercise                       Runs  First   Last   Best  Avg12\n"
            "  Interval Identity                 2   87.5  100.0  100.0   93.8\n");
  EXPECT_EQ(StatsCsv(stats),
            "user,name,exercise,exercise_name,runs,first,last,best,average12\n"
            "3,\"Cy, Jr.\",9,Interval Identity,2,87.5,100.0,100.0,93.8\n"
            "5,\"'=HYPERLINK(\"\"x\"\")\",9,Interval Identity,2,87.5,100.0,100.0,93.8\n"
            "6,'@SUM(A1),9,Interval Identity,2,87.5,100.0,100.0,93.8\n");
}

// Text drawn in the screen font in one colour, read back: the code whose glyph each 8 x 8 cell
// shows ('#' for a cell that is no glyph).
std::string ReadText(const pc::FrameBuffer& picture, int x, int y, size_t length, uint8_t colour) {
  std::string text;
  for (size_t i = 0; i < length; ++i) {
    uint8_t rows[8] = {};
    for (int r = 0; r < 8; ++r) {
      for (int b = 0; b < 8; ++b) {
        // The leftmost pixel is the highest bit, as in the font table. Pixels of another colour
        // count as background.
        if (picture.Get(x + 8 * int(i) + b, y + r) == colour) rows[r] |= uint8_t(0x80 >> b);
      }
    }
    // A cell with no pixel set is a space without a search. Otherwise the lowest code with the
    // same eight rows wins.
    char found = std::all_of(rows, rows + 8, [](uint8_t row) { return row == 0; }) ? ' ' : '#';
    for (int code = 1; code < 256 && found == '#'; ++code) {
      if (std::equal(rows, rows + 8, pc::kFont8x8[code])) found = static_cast<char>(code);
    }
    text += found;
  }
  return text;
}

// A chart picture says whose chart it is and is the program's chart without its OK button.
TEST(QltStats, AChartPictureIsTheProgramsChartUnderACaptionNamingTheUserAndTheExercise) {
  const auto folder = testing::FreshFolder("");
  testing::WriteBytes(folder / "QLT.CFG", testing::NameFile({"Ann", "M\x81ller"}));
  Records records;
  // Every third run is of exercise 0 and must not appear in the picture, which leaves 20 runs of
  // exercise 11. The last scores pass 1000, so the comparison also covers bars that are cut.
  for (int i = 0; i < 30; ++i) records.push_back({int16_t(i % 3 == 0 ? 0 : 11), int16_t(40 * i)});
  testing::WriteBytes(folder / "USER2.PRG", testing::ProgressBytes(records));
  // Both the statistics, read from ".", and the chart shown further down find the user's file
  // through the working folder.
  testing::WorkingFolder inside(folder.string());
  const FolderStats stats = ReadFolderStats(".");
  ASSERT_EQ(stats.users.size(), 2u);
  pc::FrameBuffer picture;
  {
    // The picture is kept by value, and the ChartPictures object is gone before the test opens a
    // screen of its own for the comparison.
    ChartPictures pictures;
    picture = pictures.Picture(stats.users[1], 11);
  }
  ASSERT_EQ(picture.width(), kChartWidth);
  ASSERT_EQ(picture.height(), kChartHeight + kChartCaptionHeight);
  // The caption: the user left, the exercise as the menus name it right, in the title's white.
  EXPECT_EQ(ReadText(picture, 5, 5, 14, 15), "User 2: M\x81ller");
  const std::string what = "Chord Identity: 7ths";
  // The text ends five pixels from the right edge: 20 characters take 160 pixels, so it starts at
  // 558 - 5 - 160 = 393.
  EXPECT_EQ(ReadText(picture, kChartWidth - 5 - 8 * int(what.size()), 5, what.size(), 15), what);

  // Below it, pixel for pixel the chart the program shows, but the button's place is the panel.
  testing::ToolkitScreen screen;
  // Placed just below the caption's height at column 0, so a pixel has the same coordinates on the
  // screen and in the picture.
  auto* chart = Send(ProgressChartProc, msg::kCreate, "progress chart", 0, kChartCaptionHeight,
                     screen.scheme(), nullptr)
                    .As<ProgressChart>();
  Send(ProgressChartProc, msg::kShow, chart, 2, 11);
  const Object* ok = chart->okButton;
  int differ = 0;
  int button_pixels = 0;
  for (int y = chart->y; y < chart->y + chart->h; ++y) {
    for (int x = chart->x; x < chart->x + chart->w; ++x) {
      // Inside the button's rectangle the picture must show the panel's background; everywhere
      // else it must match the screen. The loop runs before the chart is destroyed, since it reads
      // the chart's and the button's positions.
      const bool on_button = x >= ok->x && x < ok->x + ok->w && y >= ok->y && y < ok->y + ok->h;
      if (on_button) {
        button_pixels += picture.Get(x, y) != chart->bg;
      } else {
        differ += picture.Get(x, y) != gfx::GetPixel(x, y);
      }
    }
  }
  Send(ProgressChartProc, msg::kDestroy, chart);
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(button_pixels, 0) << "no OK button in the picture";
}

TEST(QltStats, BadFilesAreReportedInOneLineEachAndLeftOut) {
  SixUsers six;
  // The first record is valid, but one bad record rules out the whole file, so user 4 must not
  // appear in the output at all.
  testing::WriteBytes(six.folder / "USER4.PRG", testing::ProgressBytes({{1, 500}, {40, 12}}));
  fs::remove(six.folder / "USER5.PRG");
  fs::create_directories(six.folder / "USER5.PRG");
  testing::WriteBytes(six.folder / "QLT.CFG", Bytes(30, 'x'));
  std::string out, err;
  // Bad files are only reported: the status is still 0 and the other users are listed. A names
  // file of the wrong size costs no user, only the names.
  EXPECT_EQ(QltStatsCommand({six.folder.string()}, out, err), 0);
  EXPECT_EQ(err,
            "qltstats: QLT.CFG: 30 bytes where 148 were expected; users shown by number\n"
            "qltstats: USER4.PRG: record 2 names exercise 40, which does not exist; left out\n"
            "qltstats: USER5.PRG: is a folder, not a file; left out\n");
  EXPECT_NE(out.find("User 1: (no name)\n"), std::string::npos);
  EXPECT_EQ(out.find("User 4"), std::string::npos);
  EXPECT_NE(out.find("User 6"), std::string::npos);
}

// A named pipe or a device in a file's place is never read (a pipe would wait for ever, a device
// such as /dev/zero would feed it without end), nor is a progress file beyond its limit.
TEST(QltStats, APipeADeviceOrAnOversizedFileIsLeftOutAtOnce) {
  SixUsers six;
  auto pipe_at = [](const fs::path& at) {
    fs::remove(at);
    // mkfifo fails if the name exists, hence the removal first. The ASSERT needs a function
    // returning void and leaves only this lambda when it fails.
    ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
  };
  auto link_at = [](const fs::path& at, const char* to) {
    fs::remove(at);
    fs::create_symlink(to, at);
  };
  pipe_at(six.folder / "QLT.CFG");
  link_at(six.folder / "USER1.PRG", "/dev/zero");
  pipe_at(six.folder / "USER2.PRG");
  // /dev/null would read as an empty file, so its message shows that the kind of file is checked
  // and not just its contents.
  link_at(six.folder / "USER3.PRG", "/dev/null");
  // One four-byte record over the limit. The added bytes are zeros, so the size is what rules the
  // file out.
  fs::resize_file(six.folder / "USER4.PRG", kLargestProgressFile + 4);
  std::string out, err;
  {
    // The watchdog covers only the command, the one step that could wait on a pipe, and ends with
    // this block.
    testing::HangWatchdog watchdog(10);
    watchdog.Step("qltstats on a folder with a pipe and devices");
    EXPECT_EQ(QltStatsCommand({six.folder.string()}, out, err), 0);
  }
  const std::string special = "is a named pipe, a device or a socket, not a file";
  EXPECT_EQ(err, "qltstats: QLT.CFG: " + special + "; users shown by number\n" +
                     "qltstats: USER1.PRG: " + special + "; left out\n" + "qltstats: USER2.PRG: " +
                     special + "; left out\n" + "qltstats: USER3.PRG: " + special + "; left out\n" +
                     "qltstats: USER4.PRG: is larger than 4194304 bytes; left out\n");
  EXPECT_EQ(out.find("User 4"), std::string::npos);
  EXPECT_NE(out.find("User 5: (no name)\n"), std::string::npos);
  EXPECT_NE(out.find("User 6: (no name)\n"), std::string::npos);
}

TEST(QltStats, ChartsAreWrittenElsewhereAndTheFolderReadStaysAsItWas) {
  SixUsers six;
  // Name, size and time of last writing of each entry, so a file that is added, removed, resized
  // or rewritten makes two listings differ.
  auto listing = [](const fs::path& dir) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
      files[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
  };
  const auto before = listing(six.folder);
  const fs::path charts = testing::FreshFolder("charts");
  std::string out, err;
  EXPECT_EQ(QltStatsCommand({six.folder.string(), "--csv", "--png", charts.string()}, out, err), 0)
      << err;
  EXPECT_EQ(listing(six.folder), before);
  EXPECT_EQ(out.substr(0, 10), "user,name,");
  // One picture is due for each exercise a user has run. That makes 11 here: two for each user but
  // the fourth, who has one.
  size_t expected = 0;
  for (const UserStats& u : ReadFolderStats(six.folder).users) expected += u.exercises.size();
  EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(charts), {})), expected);
  const Bytes png = testing::ReadBytes(charts / "user1-exercise01.png");
  // Guards the reads up to byte 23. A PNG file starts with an eight-byte signature, then the
  // length and type of the header chunk, so the width is at bytes 16 to 19 and the height at 20 to
  // 23, highest byte first.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  // Width and height in the header: the chart's 558 x 108 under its caption.
  EXPECT_EQ((png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19], 558);
  EXPECT_EQ((png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23],
            108 + kChartCaptionHeight);

  out.clear();
  err.clear();
  // Writing into the folder being read is refused with status 2, and the listing shows that
  // nothing was written first.
  EXPECT_EQ(QltStatsCommand({six.folder.string(), "--png", six.folder.string()}, out, err), 2);
  EXPECT_EQ(listing(six.folder), before);
  // Nor a folder inside it, by any spelling: nothing is made there.
  for (const fs::path& inside : {six.folder / "charts", six.folder / "a" / "b",
                                 six.folder / ".." / six.folder.filename() / "charts"}) {
    err.clear();
    EXPECT_EQ(QltStatsCommand({six.folder.string(), "--png", inside.string()}, out, err), 2)
        << inside;
    EXPECT_EQ(err, "qltstats: the charts must go to a folder outside the one read\n");
    EXPECT_EQ(listing(six.folder), before) << inside;
  }
  // Relative names, from inside the folder read (named, or by QLT_HOME when none is named).
  testing::WorkingFolder in_it(six.folder.string());
  setenv("QLT_HOME", ".", 1);
  // The empty string stands for a run without a folder argument, where QLT_HOME names the folder.
  // In both runs "charts" is relative and so lies inside the folder read.
  for (const char* read : {".", ""}) {
    std::vector<std::string> args{"--png", "charts"};
    if (*read != '\0') args.insert(args.begin(), read);
    err.clear();
    EXPECT_EQ(QltStatsCommand(args, out, err), 2) << read;
    EXPECT_EQ(listing(six.folder), before) << read;
  }
  // The environment belongs to the whole process, so the variable is removed before other tests
  // run.
  unsetenv("QLT_HOME");
}

TEST(QltStats, AFolderThatCannotBeReadEndsWithStatusOne) {
  SixUsers six;
  fs::permissions(six.folder, fs::perms::none);
  std::error_code error;
  // The comma makes the iterator first, which sets error, and then tests error. A user such as
  // root can read the folder whatever its permissions, and then the case cannot be tested.
  const bool readable = !(fs::directory_iterator(six.folder, error), error);
  if (readable) {
    // The permissions are given back on this way out as well as at the end, so the folder can be
    // listed and emptied again.
    fs::permissions(six.folder, fs::perms::owner_all);
    GTEST_SKIP() << "the folder's read permission is not enforced for this user";
  }
  std::string out, err;
  EXPECT_EQ(QltStatsCommand({six.folder.string()}, out, err), 1);
  // rfind from position 0 tests only the start of the message; the reason after the colon comes
  // from the system and may vary.
  EXPECT_EQ(err.rfind("qltstats: the folder " + six.folder.string() + " cannot be read: ", 0), 0u)
      << err;
  EXPECT_EQ(out, "");
  fs::permissions(six.folder, fs::perms::owner_all);
}

TEST(QltStats, CommandLine) {
  std::string out, err;
  // A wrong command line gives status 2 and the usage text, while a folder that is not there gives
  // 1. err is cleared between the calls so that nothing of the first is left in the exact
  // comparison.
  EXPECT_EQ(QltStatsCommand({"--bogus"}, out, err), 2);
  EXPECT_NE(err.find("usage: qltstats"), std::string::npos);
  err.clear();
  EXPECT_EQ(QltStatsCommand({"/no/such/folder"}, out, err), 1);
  EXPECT_EQ(err, "qltstats: /no/such/folder is not a folder\n");
}

}  // namespace
}  // namespace qlt
