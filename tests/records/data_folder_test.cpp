// The data folder when none is named: its rules from the environment, and qltstats reading it,
// saying so when a folder holds no user list.
#include "records/data_folder.h"

#include <gtest/gtest.h>

#include "records/stats_command.h"
#include "tests/records/records_fixtures.h"
#include "tests/support/scoped_env.h"

namespace qlt {
namespace {

namespace fs = std::filesystem;

// Sets (or, for nullptr, unsets) the three variables for the life of the object.
struct Environment {
  Environment(const char* qlt_home, const char* xdg_data_home, const char* home)
      : qltHome("QLT_HOME", qlt_home),
        xdgDataHome("XDG_DATA_HOME", xdg_data_home),
        home("HOME", home) {}
  testing::ScopedEnv qltHome, xdgDataHome, home;
};

TEST(DataFolder, RulesOfTheEnvironment) {
  struct Case {
    const char* qlt_home;
    const char* xdg_data_home;
    const char* home;
    const char* folder;  // "" when there is none
  };
  const Case cases[] = {
      {nullptr, nullptr, "/h", "/h/.local/share/quaverlinthorp"},
      {nullptr, "/d", "/h", "/d/quaverlinthorp"},
      // A relative or empty XDG_DATA_HOME is ignored.
      {nullptr, "rel/d", "/h", "/h/.local/share/quaverlinthorp"},
      {nullptr, "", "/h", "/h/.local/share/quaverlinthorp"},
      // QLT_HOME wins, relative or not; an empty one counts as unset.
      {"/q", "/d", "/h", "/q"},
      {"rel/q", nullptr, nullptr, "rel/q"},
      {"", "/d", "/h", "/d/quaverlinthorp"},
      // A relative HOME is as unusable as none.
      {nullptr, nullptr, "rel/h", ""},
      {nullptr, "rel/d", "rel/h", ""},
      {nullptr, "/d", "rel/h", "/d/quaverlinthorp"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    const Environment env(c.qlt_home, c.xdg_data_home, c.home);
    std::string why;
    const fs::path folder = DefaultDataFolder(why);
    const std::string where = std::string("QLT_HOME=") + (c.qlt_home ? c.qlt_home : "(unset)") +
                              " XDG_DATA_HOME=" + (c.xdg_data_home ? c.xdg_data_home : "(unset)") +
                              " HOME=" + (c.home ? c.home : "(unset)");
    EXPECT_EQ(folder.string(), c.folder) << where;
    if (*c.folder == '\0') {
      EXPECT_EQ(why,
                "neither XDG_DATA_HOME nor HOME names an absolute folder; no folder for the "
                "users' files")
          << where;
    }
  }
  {
    const Environment env(nullptr, nullptr, "/h");
    EXPECT_EQ(FormerDataFolder(), fs::path("/h/Quaverlinthorp"));
  }
  const Environment env(nullptr, nullptr, "rel/h");
  EXPECT_EQ(FormerDataFolder(), fs::path());
}

TEST(DataFolder, QltStatsReadsTheDataFolderWhenNoneIsNamed) {
  const fs::path home = testing::FreshFolder("home");
  const fs::path data = home / ".local" / "share" / "quaverlinthorp";
  fs::create_directories(data);
  testing::WriteBytes(data / "QLT.CFG", testing::NameFile({"Ann", "Bob"}));
  testing::WriteBytes(data / "USER2.PRG", testing::ProgressBytes({{3, 750}, {3, 800}}));
  std::string named_out, named_err;
  ASSERT_EQ(QltStatsCommand({data.string()}, named_out, named_err), 0) << named_err;
  ASSERT_NE(named_out.find("User 2: Bob"), std::string::npos) << named_out;

  const Environment env(nullptr, nullptr, home.c_str());
  std::string out, err;
  EXPECT_EQ(QltStatsCommand({"--csv"}, out, err), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_NE(out.find("2,Bob,3,"), std::string::npos) << out;
  out.clear();
  EXPECT_EQ(QltStatsCommand({}, out, err), 0) << err;
  EXPECT_EQ(out, named_out);

  // No usable folder: said, status 1, nothing read.
  const Environment nowhere(nullptr, "rel/d", "rel/h");
  out.clear();
  EXPECT_EQ(QltStatsCommand({}, out, err), 1);
  EXPECT_EQ(err,
            "qltstats: neither XDG_DATA_HOME nor HOME names an absolute folder; no folder "
            "for the users' files\n");
  EXPECT_EQ(out, "");
}

TEST(DataFolder, AFolderWithoutAUserListIsSaidWithStatusOne) {
  const fs::path home = testing::FreshFolder("home");
  const fs::path data = home / ".local" / "share" / "quaverlinthorp";
  fs::create_directories(data);
  const Environment env(nullptr, nullptr, home.c_str());

  // Named or by default, empty: one line naming the folder, nothing on the output.
  for (const bool named : {true, false}) {
    std::string out, err;
    EXPECT_EQ(QltStatsCommand(named ? std::vector<std::string>{data.string(), "--csv"}
                                    : std::vector<std::string>{"--csv"},
                              out, err),
              1);
    EXPECT_EQ(err, "qltstats: no user list (QLT.CFG) in " + data.string() + "\n") << named;
    EXPECT_EQ(out, "") << named;
  }

  // Progress files without the list: still shown, by number.
  testing::WriteBytes(data / "USER3.PRG", testing::ProgressBytes({{1, 500}}));
  std::string out, err;
  EXPECT_EQ(QltStatsCommand({data.string()}, out, err), 1);
  EXPECT_EQ(err, "qltstats: no user list (QLT.CFG) in " + data.string() + "\n");
  EXPECT_NE(out.find("User 3: (no name)"), std::string::npos) << out;
  fs::remove(data / "USER3.PRG");

  // The folder builds from source used has users: the default says where they are; a folder
  // named does not point elsewhere.
  fs::create_directories(home / "Quaverlinthorp");
  testing::WriteBytes(home / "Quaverlinthorp" / "QLT.CFG", testing::NameFile({"Ann"}));
  err.clear();
  EXPECT_EQ(QltStatsCommand({}, out, err), 1);
  EXPECT_EQ(err, "qltstats: no user list (QLT.CFG) in " + data.string() + "\n" +
                     "qltstats: " + (home / "Quaverlinthorp").string() +
                     " has users: qlt copies them here when it next starts, or name that "
                     "folder\n");
  err.clear();
  EXPECT_EQ(QltStatsCommand({data.string()}, out, err), 1);
  EXPECT_EQ(err, "qltstats: no user list (QLT.CFG) in " + data.string() + "\n");
  // Nor is there a data folder yet.
  fs::remove_all(data);
  err.clear();
  EXPECT_EQ(QltStatsCommand({}, out, err), 1);
  EXPECT_EQ(err, "qltstats: " + data.string() + " is not a folder\n" +
                     "qltstats: " + (home / "Quaverlinthorp").string() +
                     " has users: qlt copies them here when it next starts, or name that "
                     "folder\n");
}

}  // namespace
}  // namespace qlt
