// qltstats' web page: every user and chart in it, names escaped and in UTF-8, a page that fetches
// and runs nothing, the chart's bars where the program draws them, and the page file written
// whole and never inside the folder read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "records/progress_stats.h"
#include "records/stats_command.h"
#include "records/stats_html.h"
#include "tests/records/records_fixtures.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::pair<int16_t, int16_t>>;

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string ReadPage(const fs::path& path) {
  const testing::Bytes bytes = testing::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Three users: one whose name could be markup, one in the old code page, one without runs.
struct Folder {
  Folder() : path(testing::FreshFolder("")) {
    testing::WriteBytes(path / "QLT.CFG",
                        testing::NameFile({"<b>Al & \"Jo\"</b>", "M\x81ller 'E'", "Cy"}));
    Records one;
    for (int i = 0; i < 20; ++i) one.push_back({int16_t(i % 2 == 0 ? 2 : 11), int16_t(50 * i)});
    testing::WriteBytes(path / "USER1.PRG", testing::ProgressBytes(one));
    testing::WriteBytes(path / "USER2.PRG", testing::ProgressBytes({{15, 875}}));
  }
  fs::path path;
};

TEST(QltStatsHtml, TextIsEscapedForContentAndAttributes) {
  EXPECT_EQ(HtmlEscaped("<a href=\"x\">&'y'</a>"),
            "&lt;a href=&quot;x&quot;&gt;&amp;&#39;y&#39;&lt;/a&gt;");
  EXPECT_EQ(HtmlEscaped("M\u00FCller"), "M\u00FCller");
  EXPECT_EQ(HtmlEscaped(""), "");
}

TEST(QltStatsHtml, EveryUserAndChartIsOnThePageInUtf8AndNoNameIsMarkup) {
  Folder folder;
  const FolderStats stats = ReadFolderStats(folder.path);
  const std::string page = StatsHtml(stats, "/a <b> folder");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(page.find("<meta name=\"viewport\""), std::string::npos);
  EXPECT_NE(page.find("@media print"), std::string::npos);
  EXPECT_NE(page.find("/a &lt;b&gt; folder"), std::string::npos);
  EXPECT_NE(page.find("<h2>User 1: &lt;b&gt;Al &amp; &quot;Jo&quot;&lt;/b&gt;</h2>"),
            std::string::npos);
  EXPECT_NE(page.find("<h2>User 2: M\u00FCller &#39;E&#39;</h2>"), std::string::npos);
  EXPECT_NE(page.find("<h2>User 3: Cy</h2>"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos) << "a name never becomes markup";
  EXPECT_EQ(page.find("Al & "), std::string::npos);
  // One table row and one chart per user and exercise, each chart named by its id.
  for (const char* id : {"user1-exercise02", "user1-exercise11", "user2-exercise15"}) {
    EXPECT_EQ(Count(page, "<figure class=\"chart\" id=\"" + std::string(id) + "\">"), 1u) << id;
    EXPECT_EQ(Count(page, "<a href=\"#" + std::string(id) + "\">"), 1u) << id;
  }
  EXPECT_EQ(Count(page, "<svg "), 3u);
  EXPECT_EQ(Count(page, "<tr><th scope=\"row\">"), 3u);
  EXPECT_NE(page.find(">Chord Identity: 7ths</a></th><td>10</td><td>5.0</td><td>95.0</td>"
                      "<td>95.0</td><td>50.0</td></tr>"),
            std::string::npos);
  EXPECT_NE(page.find("<p class=\"none\">No runs yet.</p>"), std::string::npos);
}

TEST(QltStatsHtml, ThePageFetchesAndRunsNothing) {
  Folder folder;
  const std::string page = StatsHtml(ReadFolderStats(folder.path), "/data");
  EXPECT_EQ(page.find("<script"), std::string::npos);
  // No event handler attribute ("onload=", "onclick=", ...) in any tag.
  for (size_t tag = page.find('<'); tag != std::string::npos; tag = page.find('<', tag + 1)) {
    const std::string inside = page.substr(tag, page.find('>', tag) - tag);
    for (size_t at = inside.find(" on"); at != std::string::npos; at = inside.find(" on", at + 1)) {
      const size_t name_end = inside.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 3);
      EXPECT_FALSE(name_end != std::string::npos && name_end > at + 3 && inside[name_end] == '=')
          << inside;
    }
  }
  EXPECT_EQ(page.find("src="), std::string::npos);
  EXPECT_EQ(page.find("url("), std::string::npos);
  EXPECT_EQ(page.find("@import"), std::string::npos);
  EXPECT_EQ(page.find("://"), std::string::npos);
  // Every link leads within the page, and the page's policy forbids anything from elsewhere.
  for (size_t at = page.find("href=\""); at != std::string::npos;
       at = page.find("href=\"", at + 1)) {
    EXPECT_EQ(page.substr(at + 6, 1), "#") << page.substr(at, 40);
  }
  EXPECT_NE(page.find("content=\"default-src 'none'; style-src 'unsafe-inline'\""),
            std::string::npos);
}

// The bars of the SVG chart: x from the left in steps of 3, 2 wide, down to the bar area's bottom
// (row 100); a score of 1000 or more reaches row 0, the plot's top line (the 100 % line), one
// of 0 or less keeps a bar one row high; the marks are the 12-run average.
TEST(QltStatsHtml, TheChartsBarsStandWhereTheProgramPutsThem) {
  ExerciseStats e;
  e.scores = {1000, 500, 0, 1500, -30};
  const std::string svg = ChartSvg(e, "a chart");
  EXPECT_NE(svg.find("viewBox=\"0 0 550 102\""), std::string::npos);
  EXPECT_NE(svg.find("d=\"M1 0h2v101h-2zM4 50h2v51h-2zM7 100h2v1h-2zM10 0h2v101h-2z"
                     "M13 100h2v1h-2z\""),
            std::string::npos)
      << svg;
  // Averages 1000, 750, 500, 750, 594 -> 100, 75, 50, 75, 59 %.
  EXPECT_NE(svg.find("d=\"M1 0h3v2h-3zM4 25h3v2h-3zM7 50h3v2h-3zM10 25h3v2h-3zM13 41h3v2h-3z\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<line class=\"full\" x1=\"0\" x2=\"550\" y1=\"0.5\" y2=\"0.5\""),
            std::string::npos);
  EXPECT_NE(svg.find("aria-label=\"a chart\""), std::string::npos);
}

// Like the program's chart, the page shows the latest 183 runs and its "High" is theirs.
TEST(QltStatsHtml, OnlyTheLatest183RunsAreChartedAndGiveTheHigh) {
  FolderStats stats;
  UserStats u;
  u.user = 4;
  ExerciseStats e;
  e.exercise = 0;
  e.scores.assign(200, 300);
  e.scores[10] = 990;  // older than the latest 183
  e.scores[150] = 640;
  e.runs = 200;
  u.exercises.push_back(e);
  stats.users.push_back(u);
  const std::string page = StatsHtml(stats, "/data");
  EXPECT_EQ(Count(page.substr(page.find("class=\"bars\"")), "h2v"), 183u);
  EXPECT_NE(page.find("<span>High: 64.0</span><span>200 runs, the latest 183 shown</span>"),
            std::string::npos);
  EXPECT_NE(page.find("<h2>User 4</h2>"), std::string::npos) << "a user without a name";
}

TEST(QltStatsHtml, ThePageIsWrittenWholeOutsideTheFolderRead) {
  Folder folder;
  const fs::path out = testing::FreshFolder("page");
  const fs::path page = out / "report.html";
  std::string text, err;
  ASSERT_EQ(QltStatsCommand({folder.path.string(), "--html", page.string()}, text, err), 0) << err;
  const std::string first = ReadPage(page);
  EXPECT_NE(first.find("<h2>User 2: M\u00FCller &#39;E&#39;</h2>"), std::string::npos);
  EXPECT_NE(text.find("User 1:"), std::string::npos) << "the text report as well";

  // Written again over a file of its own permissions, and through a link: replaced whole, the
  // permissions kept, no scratch file left beside it.
  chmod(page.c_str(), 0640);
  fs::create_symlink(page, out / "link.html");
  testing::WriteBytes(folder.path / "USER3.PRG", testing::ProgressBytes({{8, 123}}));
  ASSERT_EQ(
      QltStatsCommand({folder.path.string(), "--html", (out / "link.html").string()}, text, err), 0)
      << err;
  EXPECT_TRUE(fs::is_symlink(out / "link.html"));
  const std::string second = ReadPage(page);
  EXPECT_NE(second.find("id=\"user3-exercise08\""), std::string::npos);
  struct stat st {};
  ASSERT_EQ(stat(page.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2);

  // Refused: inside the folder read, by any spelling (exit 2, nothing made there); a folder or
  // a missing folder as the page (exit 1, said in one line).
  const auto listing = [&folder] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto before = listing();
  for (const fs::path& inside : {folder.path / "r.html", folder.path / "a" / "r.html",
                                 folder.path / ".." / folder.path.filename() / "r.html"}) {
    err.clear();
    EXPECT_EQ(QltStatsCommand({folder.path.string(), "--html", inside.string()}, text, err), 2)
        << inside;
    EXPECT_EQ(err, "qltstats: the page must go to a folder outside the one read\n");
  }
  {
    // From inside the folder read, named by QLT_HOME as no folder is given.
    testing::WorkingFolder in_it(folder.path.string());
    setenv("QLT_HOME", ".", 1);
    err.clear();
    EXPECT_EQ(QltStatsCommand({"--html", "r.html"}, text, err), 2);
    unsetenv("QLT_HOME");
  }
  EXPECT_EQ(listing(), before);
  err.clear();
  EXPECT_EQ(QltStatsCommand({folder.path.string(), "--html", out.string()}, text, err), 1);
  EXPECT_EQ(err, "qltstats: cannot write " + out.string() + ": it is a folder\n");
  err.clear();
  const fs::path nowhere = out / "no" / "such" / "r.html";
  EXPECT_EQ(QltStatsCommand({folder.path.string(), "--html", nowhere.string()}, text, err), 1);
  EXPECT_EQ(err, "qltstats: cannot write " + nowhere.string() + ": No such file or directory\n");
  EXPECT_EQ(ReadPage(page), second) << "a failed write leaves the page as it was";
  err.clear();
  EXPECT_EQ(QltStatsCommand({folder.path.string(), "--html"}, text, err), 2);
}

}  // namespace
}  // namespace qlt
