// Hostile and broken input at the machine's edges: input scripts that are no scripts, script lines
// with absurd numbers or broken text, settings in other than their plain form, snapshots over
// things that are not files, a full disk under the trace and the sound file, and the records a
// long run must not pile up.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/machine.h"
#include "platform/machine_config.h"
#include "platform/program_exit.h"
#include "platform/script.h"
#include "tests/support/qlt_run.h"
#include "tests/support/scoped_env.h"

namespace pc {
namespace {

using qlt::testing::RunQltScripted;
using qlt::testing::WriteTempFile;

// The exit status and standard error of building a machine with this script file.
std::pair<std::optional<int>, std::string> LoadScript(const std::string& path) {
  MachineConfig config = MachineConfig::TestMachine();
  config.script_path = path;
  testing::internal::CaptureStderr();
  std::optional<int> status;
  try {
    MachineScope scope(config);
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  return {status, testing::internal::GetCapturedStderr()};
}

TEST(HostileScript, AStreamADirectoryOrAHugeFileIsNoScript) {
  const std::string folder =
      std::filesystem::path(WriteTempFile("huge.script", std::string(5 << 20, '#'))).parent_path();
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"/dev/zero", "QLT: the input script /dev/zero is larger than 4 MiB\n"},
      {folder + "/huge.script",
       "QLT: the input script " + folder + "/huge.script is larger than 4 MiB\n"},
      {folder, "QLT: cannot read the input script " + folder + " (a directory)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto [status, said] = LoadScript(c.path);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(said, c.message);
  }
}

TEST(HostileScript, AbsurdWaitsAndBrokenTextAreMalformedLines) {
  const char* const malformed[] = {
      "wait 86400001",     // more than a day
      "wait 99999999999",  // more than an int holds
      "wait -1",
      "key \xC3",          // a lead byte without its continuation
      "key \x80",          // a continuation without a lead
      "key \xC0\xAF",      // an overlong form of '/'
      "key \xED\xA0\x80",  // a surrogate
      "type ab\xE9"
      "cd",                     // Latin-1, not UTF-8
      "type \xF4\x90\x80\x80",  // past U+10FFFF
      "heard +1 sorted",        // the order is said first
      "heard sorted sorted",
      "heard sorted +1 +2",
      "heard lowest",
  };
  for (const char* line : malformed) {
    SCOPED_TRACE(line);
    EXPECT_THROW(Script::Parse(std::string(line) + "\n"), ScriptError);
  }
  const Script good = Script::Parse(
      "wait 86400000\nkey \xC3\xA9\ntype caf\xC3\xA9\nheard sorted -12\nheard sorted\n");
  ASSERT_EQ(good.commands().size(), 5u);
  EXPECT_TRUE(good.commands()[3].sorted);
  EXPECT_EQ(good.commands()[3].shift, -12);
  EXPECT_TRUE(good.commands()[4].sorted);
  EXPECT_EQ(good.commands()[4].shift, 0);
  EXPECT_EQ(good.commands()[0].ms, 86400000);
  EXPECT_EQ(good.commands()[1].keys_char, std::vector<uint8_t>{0x82});  // é in code page 437
  EXPECT_EQ(good.commands()[2].keys_char, (std::vector<uint8_t>{'c', 'a', 'f', 0x82}));
}

using qlt::testing::ScopedEnv;

TEST(HostileSettings, TimeAndPortTakeOnlyTheirPlainForms) {
  const std::pair<const char*, const char*> bad[] = {
      {"QLT_TIME", " 12:00:00"},   {"QLT_TIME", "+1:00:00"},         {"QLT_TIME", "12:00:00 "},
      {"QLT_TIME", "-0:00:00"},    {"QLT_TIME", "4294967308:00:00"}, {"QLT_TIME", "12: 0:00"},
      {"QLT_TIME", "12:00:+1"},    {"QLT_SB_PORT", " 220"},          {"QLT_SB_PORT", "+220"},
      {"QLT_SB_PORT", "-220"},     {"QLT_SB_PORT", "0x220"},         {"QLT_SB_PORT", "220 "},
      {"QLT_DATE", " 1994-01-03"}, {"QLT_DATE", "1994-01-03 "},      {"QLT_DATE", "1994-1-03"},
      {"QLT_DATE", "+994-01-03"},  {"QLT_DATE", "1994/01/03"},       {"QLT_DATE", "1994-02-30"},
      {"QLT_DATE", "2023-02-29"},  {"QLT_DATE", "1994-13-01"},       {"QLT_DATE", "1994-00-10"},
      {"QLT_DATE", "1979-12-31"},  {"QLT_DATE", "2100-01-01"},       {"QLT_DATE", "03-01-1994"},
  };
  for (auto [name, value] : bad) {
    ScopedEnv var(name, value);
    try {
      MachineConfig::FromEnvironment();
      ADD_FAILURE() << name << "=\"" << value << "\" was taken";
    } catch (const ConfigError& error) {
      EXPECT_EQ(std::string(error.what()), std::string(name) + ": unknown value \"" + value + "\"");
    }
  }
  {
    ScopedEnv var("QLT_TIME", "09:30:05");
    EXPECT_EQ(MachineConfig::FromEnvironment().start_time_cs, (9 * 3600 + 30 * 60 + 5) * 100);
  }
  // Days since 1970-01-01: the first and last days DOS holds, and a leap day.
  for (auto [text, day] : {std::pair{"1980-01-01", 3652}, std::pair{"2099-12-31", 47481},
                           std::pair{"2024-02-29", 19782}}) {
    ScopedEnv var("QLT_DATE", text);
    EXPECT_EQ(MachineConfig::FromEnvironment().start_day, day) << text;
  }
  ScopedEnv var("QLT_SB_PORT", "2F0");
  EXPECT_EQ(MachineConfig::FromEnvironment().sb_port, 0x2F0);
}

// The snapshot at exit: a device, a link or a pipe in its place stays what it was.
TEST(HostileFiles, ASnapshotWritesOnlyOverARegularFileOrANewName) {
  const std::string folder =
      std::filesystem::path(WriteTempFile("target.txt", "keep")).parent_path();
  const std::string fifo = folder + "/snap.fifo";
  const std::string link = folder + "/snap.link";
  const std::string regular = folder + "/old.png";
  const std::string fresh = folder + "/new.png";
  std::filesystem::remove(fifo);
  std::filesystem::remove(link);
  std::filesystem::remove(fresh);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(folder + "/target.txt", link);
  WriteTempFile("old.png", "old");
  struct Case {
    std::string path;
    bool written;
  };
  for (const Case& c :
       {Case{fifo, false}, Case{link, false}, Case{regular, true}, Case{fresh, true}}) {
    SCOPED_TRACE(c.path);
    testing::internal::CaptureStderr();
    RunQltScripted({}, "wait 10\n", [&](MachineConfig& config) { config.snap_path = c.path; });
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string refusal =
        "QLT: cannot write the snapshot " + c.path + " (not a regular file)\n";
    EXPECT_EQ(said.find(refusal) != std::string::npos, !c.written) << said;
    struct stat info {};
    ASSERT_EQ(lstat(c.path.c_str(), &info), 0);
    if (c.written) {
      EXPECT_TRUE(S_ISREG(info.st_mode));
      EXPECT_GT(info.st_size, 100);
    }
  }
  struct stat info {};
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe was replaced";
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link was replaced";
  EXPECT_EQ(std::filesystem::file_size(folder + "/target.txt"), 4u) << "the link's target changed";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().string().find(".png."), std::string::npos)
        << "left behind: " << entry.path();
  }
}

// On a full disk the trace and the sound file each say so once, and the run goes on to its end.
TEST(HostileFiles, AFullDiskIsSaidOnceAndTheRunGoesOn) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full on this host";
  testing::internal::CaptureStderr();
  const auto result =
      RunQltScripted({"U", "T"}, "wait 3000\nmidi 90 3c 40\nwait 500\nmidi 80 3c 00\nwait 1500\n",
                     [](MachineConfig& config) {
                       config.trace_path = "/dev/full";
                       config.audio = AudioMode::Wav;
                       config.audio_wav_path = "/dev/full";
                     });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result.status, 3) << "the script ran to its end";
  auto count = [&said](const std::string& text) {
    size_t n = 0;
    for (size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("QLT: cannot write the trace /dev/full (No space left on device)"), 1u) << said;
  EXPECT_EQ(count("QLT: cannot write the sound file /dev/full (No space left on device)"), 1u)
      << said;
}

// Without a reader, a run keeps neither the trace's lines nor the notes it started.
TEST(HostileFlood, NothingPilesUpWithoutAReader) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept for a test" : "no reader");
    MachineConfig config = MachineConfig::TestMachine();
    config.keep_records = keep;
    MachineScope scope(config);
    Machine& machine = scope.machine();
    for (int i = 0; i < 1000; ++i) {
      machine.trace().Byte("mpu", 0x90);
      machine.NoteStarted(60);
    }
    EXPECT_EQ(machine.trace().lines().size(), keep ? 1000u : 0u);
    EXPECT_EQ(machine.TakeStartedNotes().size(), keep ? 1000u : 0u);
  }
}

}  // namespace
}  // namespace pc
