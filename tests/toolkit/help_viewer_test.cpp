// The help viewer: reading help files into display lines (long lines, tabs, odd bytes, a last
// line without a line end, long files), paging twelve lines at a time, and the six shipped pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "tests/support/qlt_run.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/help_text.h"
#include "toolkit/help_viewer.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::ToolkitScreen;
using testing::WorkingFolder;
using testing::WriteTempFile;

std::string Padded(const std::string& text) { return text + std::string(51 - text.size(), ' '); }

std::string Folder(const std::string& file_path) {
  return std::filesystem::path(file_path).parent_path().string();
}

std::vector<std::string> Lines(const HelpText& help) {
  std::vector<std::string> lines;
  for (int i = 0; i < help.count(); ++i) lines.emplace_back(help.table()[i]);
  EXPECT_EQ(help.table()[help.count()], nullptr);
  return lines;
}

// A viewer at (20, 20) on the 640 x 350 screen: text (24, 24) of 414 x 114 (twelve lines), OK
// (338, 140) 100 x 16, up arrow (24, 140), down arrow (42, 140), both 16 x 16.
constexpr const char* kDown = "click 50 147\n";
constexpr const char* kUp = "click 31 147\n";
constexpr const char* kOkClick = "click 380 147\n";

std::string NumberedFile(int lines) {
  std::string file;
  for (int i = 1; i <= lines; ++i) file += "Line " + std::to_string(i) + "\r\n";
  return file;
}

TEST(HelpText, ReadsDisplayLinesOfFiftyOneCharacters) {
  std::string seventy;
  for (int i = 1; i <= 70; ++i) seventy += static_cast<char>('A' + i % 26);
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"line ends", "one\r\ntwo\nthree\r\n", {Padded("one"), Padded("two"), Padded("three")}},
      {"a tab", "a\tb\r\n", {Padded("a b")}},
      {"codes outside 32-175", "x\x01y\xAFz\xB0!\r\n", {Padded("x y\xAFz !")}},
      {"a last line without a line end", "first\r\nlast", {Padded("first"), Padded("last")}},
      // 59 characters are read at once: the rest of the line is the next table line.
      {"a line of 70 characters",
       seventy + "\r\n",
       {seventy.substr(0, 51), Padded(seventy.substr(59) + "  ")}},
      {"an empty line", "\r\nafter\r\n", {Padded(""), Padded("after")}},
      {"an empty file", "", {Padded("")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteTempFile("qlt1.hlp", c.file);
    WorkingFolder folder(Folder(path));
    HelpText help;
    ASSERT_TRUE(help.Read("qlt1.hlp"));
    EXPECT_EQ(Lines(help), c.lines);
  }
}

TEST(HelpText, AFileLongerThanTheOldLineTableIsReadWhole) {
  std::string file;
  for (int i = 0; i < 150; ++i) file += "line " + std::to_string(i) + "\r\n";
  WorkingFolder folder(Folder(WriteTempFile("qlt2.hlp", file)));
  HelpText help;
  ASSERT_TRUE(help.Read("qlt2.hlp"));
  ASSERT_EQ(help.count(), 150);
  EXPECT_EQ(std::string(help.table()[149]), Padded("line 149"));
}

// Past the stated limits (1000 lines, 48 KiB) a file is not read: a huge file, whose line count
// would not fit the viewer's 16-bit index, and a stream that never ends are both cut there.
TEST(HelpText, ReadsAtMostTheStatedLinesAndBytes) {
  // Lines without a line end are read 59 characters at a time.
  const int long_lines =
      static_cast<int>((HelpText::kMaxBytes + HelpText::kReadLength - 1) / HelpText::kReadLength);
  struct Case {
    const char* name;
    std::string file;
    int lines;
  };
  const Case cases[] = {
      {"40000 short lines", NumberedFile(40000), HelpText::kMaxLines},
      {"48 KiB and more of long lines", std::string(100000, 'x'), long_lines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkingFolder folder(Folder(WriteTempFile("qlt4.hlp", c.file)));
    HelpText help;
    ASSERT_TRUE(help.Read("qlt4.hlp"));
    EXPECT_EQ(help.count(), c.lines);
  }
  // An endless stream in the help file's place is no help file: not a byte is read from it.
  const std::string folder_path = Folder(WriteTempFile("other.txt", ""));
  const std::string link = folder_path + "/qlt5.hlp";
  std::filesystem::remove(link);
  std::filesystem::create_symlink("/dev/zero", link);
  WorkingFolder folder(folder_path);
  HelpText help;
  EXPECT_FALSE(help.Read("qlt5.hlp"));
  EXPECT_EQ(help.count(), 0);
}

TEST(HelpViewer, PagesToTheEndOfAFileAtItsLimit) {
  std::string clicks;
  for (int i = 0; i < HelpText::kMaxLines / HelpViewer::kPageLines + 2; ++i) clicks += kDown;
  clicks += kOkClick;
  ToolkitScreen screen(DisplayCase{}, clicks);
  WorkingFolder folder(Folder(WriteTempFile("qlt1.hlp", NumberedFile(40000))));
  HelpText help;
  ASSERT_TRUE(help.Read("qlt1.hlp"));
  auto* viewer =
      Send(HelpViewerProc, msg::kCreate, "help", 20, 20, help.table(), screen.scheme(), nullptr)
          .As<HelpViewer>();
  screen.SetPointer(20, 20);
  Send(HelpViewerProc, msg::kShow, viewer);
  Send(HelpViewerProc, msg::kAct, viewer);
  EXPECT_EQ(viewer->firstShown, (HelpText::kMaxLines - 1) / 12 * 12);
  EXPECT_EQ(std::string(viewer->shown[0]), Padded("Line 997"));
  Send(HelpViewerProc, msg::kDestroy, viewer);
}

TEST(HelpText, AMissingFileCannotBeRead) {
  WorkingFolder folder(Folder(WriteTempFile("other.txt", "")));
  HelpText help;
  EXPECT_FALSE(help.Read("qlt6.hlp"));
  EXPECT_EQ(help.count(), 0);
}

// Every shipped page: lines of at most 51 printable characters, so nothing is cut or continued.
TEST(HelpText, TheSixShippedPagesFitTheViewer) {
  WorkingFolder folder(std::string(QLT_SOURCE_DIR) + "/help");
  for (int n = 1; n <= 6; ++n) {
    const std::string name = "qlt" + std::to_string(n) + ".hlp";
    SCOPED_TRACE(name);
    std::ifstream raw(name, std::ios::binary);
    ASSERT_TRUE(raw.good());
    int raw_lines = 0;
    for (std::string line; std::getline(raw, line); ++raw_lines) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_LE(line.size(), 51u) << line;
      for (char c : line) EXPECT_TRUE(c >= 32 && c < 127) << line;
    }
    HelpText help;
    ASSERT_TRUE(help.Read(name.c_str()));
    EXPECT_EQ(help.count(), raw_lines);
    EXPECT_GE(raw_lines, 12);
  }
}

TEST(HelpViewer, PagesTwelveLinesAtATime) {
  struct Case {
    const char* name;
    int fileLines;
    std::string clicks;
    int firstShown;
    std::vector<std::string> page;  // the first lines of the page shown at the end
    int blanks;                     // blank lines after them
  };
  const Case cases[] = {
      {"25 lines, two pages on",
       25,
       std::string(kDown) + kDown + kOkClick,
       24,
       {Padded("Line 25")},
       11},
      {"25 lines, no page after the last",
       25,
       std::string(kDown) + kDown + kDown + kOkClick,
       24,
       {Padded("Line 25")},
       11},
      {"25 lines, down and back",
       25,
       std::string(kDown) + kUp + kUp + kOkClick,
       0,
       {Padded("Line 1"), Padded("Line 2")},
       0},
      {"25 lines, one page on", 25, std::string(kDown) + kOkClick, 12, {Padded("Line 13")}, 0},
      {"12 lines: the arrows do nothing",
       12,
       std::string(kDown) + kUp + kDown + kOkClick,
       0,
       {Padded("Line 1")},
       0},
      {"a click beside the buttons does nothing",
       25,
       std::string("click 200 147\n") + kOkClick,
       0,
       {Padded("Line 1")},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolkitScreen screen(DisplayCase{}, c.clicks);
    WorkingFolder folder(Folder(WriteTempFile("qlt1.hlp", NumberedFile(c.fileLines))));
    HelpText help;
    ASSERT_TRUE(help.Read("qlt1.hlp"));
    auto* viewer =
        Send(HelpViewerProc, msg::kCreate, "help", 20, 20, help.table(), screen.scheme(), nullptr)
            .As<HelpViewer>();
    ASSERT_EQ(viewer->okButton->x, 338);
    ASSERT_EQ(viewer->downArrow->x, 42);
    screen.SetPointer(20, 20);
    Send(HelpViewerProc, msg::kShow, viewer);
    Send(HelpViewerProc, msg::kAct, viewer);
    EXPECT_EQ(viewer->firstShown, c.firstShown);
    // The text panel shows the viewer's page.
    const auto* text = static_cast<const TextPanel*>(viewer->text);
    ASSERT_EQ(text->lines, viewer->shown.data());
    for (size_t i = 0; i < c.page.size(); ++i) EXPECT_EQ(std::string(text->lines[i]), c.page[i]);
    for (int i = 12 - c.blanks; i < 12; ++i) EXPECT_STREQ(text->lines[i], " ");
    EXPECT_EQ(text->lines[12], nullptr);
    Send(HelpViewerProc, msg::kDestroy, viewer);
  }
}

TEST(HelpViewer, IsMovedInsideTheScreenEdges) {
  ToolkitScreen screen;
  WorkingFolder folder(Folder(WriteTempFile("qlt1.hlp", NumberedFile(3))));
  HelpText help;
  ASSERT_TRUE(help.Read("qlt1.hlp"));
  auto* viewer =
      Send(HelpViewerProc, msg::kCreate, "help", 600, 300, help.table(), screen.scheme(), nullptr)
          .As<HelpViewer>();
  EXPECT_EQ(viewer->w, 422);
  EXPECT_EQ(viewer->h, 140);
  EXPECT_EQ(viewer->x, screen.maxX() - 422 - 2);
  EXPECT_EQ(viewer->y, screen.maxY() - 140 - 2);
  EXPECT_EQ(viewer->text->x, viewer->x + 4);
  EXPECT_EQ(viewer->upArrow->y, viewer->okButton->y);
  Send(HelpViewerProc, msg::kDestroy, viewer);
}

TEST(HelpViewer, ShowHelpOpensTheEntrysFileAndRestoresTheScreen) {
  struct Case {
    int index;
    bool present;
  };
  for (const Case c : {Case{2, true}, Case{5, false}}) {
    SCOPED_TRACE(c.index);
    ToolkitScreen screen(DisplayCase{}, kOkClick);
    WorkingFolder folder(Folder(WriteTempFile("qlt3.hlp", NumberedFile(30))));
    screen.FillBackdrop();
    const std::vector<uint8_t> before = screen.Pixels();
    screen.SetPointer(20, 20);
    EXPECT_EQ(ShowHelp(static_cast<int16_t>(c.index)), c.present ? 1 : 0);
    EXPECT_TRUE(screen.Pixels() == before);
    // Without a file nothing waited for input: the OK click was never taken.
    EXPECT_EQ(screen.input()->x, c.present ? 380 : 20);
  }
}

}  // namespace
}  // namespace qlt
