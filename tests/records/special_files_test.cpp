// A named pipe or a device where a data file or a help file belongs: every reader takes it as a
// missing file and every writer as one it cannot create, at once, without asking the
// critical-error question, and the thing stays as it was. Run under a watchdog, since the fault
// this guards against is a program that waits for ever.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/handles.h"
#include "options/option_set.h"
#include "platform/dos.h"
#include "records/option_file.h"
#include "records/progress_file.h"
#include "records/user_names.h"
#include "tests/records/records_fixtures.h"
#include "tests/support/hang_watchdog.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/help_text.h"

namespace qlt {
namespace {

namespace fs = std::filesystem;

struct Thing {
  const char* what;
  std::function<void(const fs::path&)> make;
};

const Thing kThings[] = {
    {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
    {"a link to a named pipe",
     [](const fs::path& at) {
       const fs::path pipe = at.parent_path() / "elsewhere.fifo";
       ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
       fs::create_symlink(pipe, at);
     }},
    {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    {"a link to /dev/null", [](const fs::path& at) { fs::create_symlink("/dev/null", at); }},
};

struct DataFile {
  const char* name;
  std::function<bool()> reads;   // true when the reader found a file
  std::function<bool()> writes;  // true when the writer wrote
};

// What stands at the path, links not followed: its type and where a link leads.
std::pair<fs::file_type, fs::path> What(const fs::path& at) {
  const fs::file_status status = fs::symlink_status(at);
  return {status.type(), status.type() == fs::file_type::symlink ? fs::read_symlink(at) : ""};
}

TEST(SpecialFiles, APipeOrADeviceInAFilesPlaceIsNoFileToReadOrWrite) {
  const DataFile files[] = {
      {"QLT.CFG", [] { return ReadNames() != 0; }, [] { return WriteNames() != 0; }},
      {"USER1.CFG", [] { return LoadOptions(1) != 0; },
       [] { return SaveOptions(1) != SaveResult::CannotCreate; }},
      {"USER1.PRG",
       [] {
         int16_t scores[183];
         return ReadScores(1, 1, scores, 183) != 0;
       },
       [] { return AppendRecord(1, 1, 500) != AppendResult::NotOpened; }},
      {"qlt1.hlp", [] { return HelpText().Read("qlt1.hlp"); }, [] { return false; }},
  };
  testing::HangWatchdog watchdog(10);
  for (const Thing& thing : kThings) {
    for (const DataFile& file : files) {
      const std::string step = std::string(file.name) + " as " + thing.what;
      SCOPED_TRACE(step);
      const fs::path folder = testing::FreshFolder("");
      testing::WorkingFolder inside(folder.string());
      thing.make(folder / file.name);
      const auto before = What(folder / file.name);
      testing::ToolkitScreen screen;
      auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
      SetHandle("config", Handle{OptionSetProc, options});
      int asked = 0;
      dos::SetCriticalErrorHook([&](dos::CriticalDevice, int) {
        ++asked;
        return dos::CriticalAnswer::Fail;
      });
      watchdog.Step("reading " + step);
      EXPECT_FALSE(file.reads());
      watchdog.Step("writing " + step);
      EXPECT_FALSE(file.writes());
      watchdog.Step("after " + step);
      EXPECT_EQ(asked, 0);
      EXPECT_EQ(What(folder / file.name), before) << "left as it was";
      std::string scratch = file.name;
      scratch.back() = '$';
      EXPECT_FALSE(fs::exists(folder / scratch)) << "no scratch file";
      Send(OptionSetProc, msg::kDestroy, options);
    }
  }
}

// A progress file larger than any history is unreadable; one just at the limit is read.
TEST(SpecialFiles, AProgressFileIsReadUpToItsLimit) {
  const fs::path folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  testing::ToolkitScreen screen;
  testing::Bytes records = testing::ProgressBytes({{1, 700}, {2, 300}, {1, 800}});
  records.resize(kLargestProgressFile);  // zero records after them: exercise 0, score 0
  testing::WriteBytes(folder / "USER1.PRG", records);
  int16_t scores[183];
  ASSERT_EQ(ReadScores(1, 1, scores, 183), 2);
  EXPECT_EQ(scores[1], 800);
  fs::resize_file(folder / "USER1.PRG", kLargestProgressFile + 4);
  EXPECT_EQ(ReadScores(1, 1, scores, 183), 0);
  EXPECT_EQ(AppendRecord(1, 1, 900), AppendResult::Appended) << "the file is still written to";
}

}  // namespace
}  // namespace qlt
