// The virtual PC's printer on LPT1 and its disk faults: where printed bytes go, what the status
// reports, and how the disk refuses writes.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "tests/records/records_fixtures.h"
#include "tests/support/hang_watchdog.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

using testing::Bytes;

// Keeps carriage returns, so the tests can compare the printed line ends exactly.
std::string ReadText(const std::filesystem::path& path) {
  const Bytes bytes = testing::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The value must be one that ParsePrinterSetting accepts: its optional result is dereferenced
// without a check.
pc::MachineConfig WithPrinter(const std::string& value) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.printer = *pc::ParsePrinterSetting(value);
  return config;
}

TEST(Printer, TheSettingsValues) {
  EXPECT_EQ(pc::ParsePrinterSetting("file:out.prn")->path, "out.prn");
  // The two blanks after "lp" check that a run of blanks separates words without making an empty
  // one.
  const auto command = pc::ParsePrinterSetting("command:lp  -d PDF");
  ASSERT_TRUE(command);
  EXPECT_EQ(command->mode, pc::PrinterMode::Command);
  EXPECT_EQ(command->command, (std::vector<std::string>{"lp", "-d", "PDF"}));
  // A prefix needs something after it, and blanks alone do not count. The words are
  // case-sensitive: "Offline" fails, while "offline" is used as a valid setting further down.
  for (const char* bad : {"file:", "command:", "command:   ", "lpt2", "Offline", ""}) {
    EXPECT_FALSE(pc::ParsePrinterSetting(bad)) << bad;
  }
  // The default name matters to the tests below, which look for kept jobs under it.
  EXPECT_EQ(pc::MachineConfig{}.printer.path, "QLT.PRN");

  setenv("QLT_PRINTER", "laser", 1);
  EXPECT_THROW(pc::MachineConfig::FromEnvironment(), pc::ConfigError);
  // Unset before the disk's values are tried: left in place, it would make the next calls throw on
  // the printer's account.
  unsetenv("QLT_PRINTER");
  setenv("QLT_DISK", "broken", 1);
  EXPECT_THROW(pc::MachineConfig::FromEnvironment(), pc::ConfigError);
  setenv("QLT_DISK", "notready", 1);
  EXPECT_EQ(pc::MachineConfig::FromEnvironment().disk, pc::DiskMode::NotReady);
  unsetenv("QLT_DISK");
}

TEST(Printer, AFileGrowsByteByByteAndTheTraceShowsTheBytes) {
  const auto folder = testing::FreshFolder("");
  const auto path = folder / "report.prn";
  // The old line shows that printing appends to a file already there and does not replace it.
  testing::WriteBytes(path, Bytes{'o', 'l', 'd', '\n'});
  {
    pc::MachineScope scope(WithPrinter("file:" + path.string()));
    EXPECT_EQ(bios::PrinterStatus(0), pc::kPrinterNotBusy | pc::kPrinterSelected);
    // The codes of "Hi" and a carriage return with line feed.
    for (int byte : {72, 105, 13, 10}) bios::PrintByte(0, uint8_t(byte));
    EXPECT_EQ(ReadText(path), "old\nHi\r\n") << "nothing waits for the end of the job";
    const auto& trace = scope.machine().trace().lines();
    // One line for each of the four bytes; the status call before them left none.
    ASSERT_EQ(trace.size(), 4u);
    // Bytes are traced in hexadecimal: the first, 72, shows as 48.
    EXPECT_NE(trace[0].find("lpt 48"), std::string::npos) << trace[0];
    // Ports count from 0, so LPT1 is 0 and this asks for LPT2.
    EXPECT_EQ(bios::PrinterStatus(1), pc::kPrinterTimeOut) << "no second port";
  }
  // A file that cannot be opened reads as an I/O error.
  pc::MachineScope scope(WithPrinter("file:" + (folder / "no" / "such.prn").string()));
  // The folder "no" was never made, so the open fails. Masking leaves the other status bits out of
  // the check.
  EXPECT_EQ(bios::PrinterStatus(0) & pc::kPrinterIoError, pc::kPrinterIoError);
}

TEST(Printer, FaultsAreReportedByTheStatusAndTakeNothing) {
  struct Case {
    const char* value;
    uint8_t bit;
  };
  // "offline" and "ioerror" show the same bit, so a program cannot tell them apart by these three.
  const Case cases[] = {{"offline", pc::kPrinterIoError},
                        {"timeout", pc::kPrinterTimeOut},
                        {"ioerror", pc::kPrinterIoError},
                        {"paperout", pc::kPrinterOutOfPaper}};
  const auto folder = testing::FreshFolder("");
  // Working in a fresh folder lets the last check see whether a faulty printer fell back to
  // QLT.PRN.
  testing::WorkingFolder inside(folder.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    pc::MachineScope scope(WithPrinter(c.value));
    const uint8_t faults = pc::kPrinterTimeOut | pc::kPrinterIoError | pc::kPrinterOutOfPaper;
    EXPECT_EQ(bios::PrinterStatus(0) & faults, c.bit);
    EXPECT_EQ(bios::PrintByte(0, 'x') & faults, c.bit);
    // The refused byte is traced all the same. The status call adds nothing, so one line is all
    // there is.
    EXPECT_EQ(scope.machine().trace().lines().size(), 1u) << "the byte the program sent";
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "QLT.PRN"));
}

TEST(Printer, ACommandGetsTheWholeJobOnceThePrinterFallsIdle) {
  const auto folder = testing::FreshFolder("");
  const auto out = folder / "job.txt";
  // The setting is split at blanks, so the folder's path must contain none. dd copies its input to
  // the named file and creates that file as it starts, so the file's absence shows the command has
  // not run yet.
  pc::MachineScope scope(WithPrinter("command:dd status=none of=" + out.string()));
  for (char c : std::string("line one\r\nline two\r\n")) bios::PrintByte(0, uint8_t(c));
  scope.machine().Sleep(500);
  EXPECT_FALSE(std::filesystem::exists(out)) << "the job is still being collected";
  // Together with the first pause this makes 1100 ms without a byte, long enough for the job to
  // count as complete; 500 ms was not.
  scope.machine().Sleep(600);
  // dd is a process of its own, so the file is read only after it has ended.
  EXPECT_TRUE(scope.machine().printer().AwaitCommands(10000)) << "dd ends once it has the job";
  EXPECT_EQ(ReadText(out), "line one\r\nline two\r\n");
}

// Two ways to fail: a command that cannot be started, and one that starts but ends with a failure
// status. Each has its own machine, and the second job is appended after the first in the same
// QLT.PRN.
TEST(Printer, AJobTheCommandDoesNotTakeIsKeptInTheDefaultFile) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  {
    pc::MachineScope scope(WithPrinter("command:qlt-no-such-print-command -x"));
    for (char c : std::string("kept\r\n")) bios::PrintByte(0, uint8_t(c));
  }  // the machine's end finishes the job
  {
    pc::MachineScope scope(WithPrinter("command:false"));
    for (char c : std::string("also\r\n")) bios::PrintByte(0, uint8_t(c));
  }
  EXPECT_EQ(ReadText(folder / "QLT.PRN"), "kept\r\nalso\r\n");
}

// A print command that never reads its input, or reads it and never ends, holds the program up
// no more than one that works: the job is handed over and the program goes on. At the end the
// command gets its grace, is ended, and its job kept.
TEST(Printer, ACommandThatNeverReadsOrNeverEndsHoldsNothingUp) {
  std::string big;  // more than a pipe holds
  // About 369,000 bytes in all, against the 65,536 a Linux pipe holds by default, so a blocking
  // write to a command that never reads would get stuck.
  for (int i = 0; i < 20000; ++i) big += "report line " + std::to_string(i) + "\r\n";
  struct Case {
    const char* what;
    const char* script;  // the print command's, run by sh in the working folder
    std::string job;
    bool reads;
  };
  // The shell writes its process number, and exec then turns that same process into sleep, so the
  // pid file names the process to be ended. In the second script cat runs until its input closes,
  // so pid appears only once the whole job is in "taken".
  const Case cases[] = {
      {"never reads", "echo $$ > pid; exec sleep 60\n", big, false},
      {"reads, then never ends", "cat > taken; echo $$ > pid; exec sleep 60\n",
       "a short report\r\n", true},
  };
  testing::HangWatchdog watchdog(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto folder = testing::FreshFolder("");
    testing::WorkingFolder inside(folder.string());
    const std::string script(c.script);
    testing::WriteBytes(folder / "print.sh", Bytes(script.begin(), script.end()));
    ::testing::internal::CaptureStderr();
    {
      pc::MachineScope scope(WithPrinter("command:sh print.sh"));
      // In milliseconds: this is the 0.3 s of the message expected below, so the two change
      // together.
      scope.machine().printer().SetExitGrace(300);
      for (char ch : c.job) bios::PrintByte(0, uint8_t(ch));
      watchdog.Step(std::string("the program, its print command ") + c.what);
      scope.machine().Sleep(1100);  // the job is complete and handed over
      // Keyboard polls must keep returning while the command hangs; the loop stops early only if a
      // key is reported.
      for (int i = 0; i < 100 && !dos::KeyPressed(); ++i) {}
      // Not finished: the script's sleep lasts a minute, far beyond this wait.
      EXPECT_FALSE(scope.machine().printer().AwaitCommands(200));
      watchdog.Step(std::string("the machine's end, its print command ") + c.what);
      // Waits up to 500 times 10 ms, 5 s, for the script to record its number. Were the machine to
      // end sooner, the command might be killed before writing it, and there would be nothing to
      // read below.
      for (int i = 0; i < 500 && !std::filesystem::exists(folder / "pid"); ++i) ::usleep(10000);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    const pid_t pid = std::stoi(ReadText(folder / "pid"));
    // Signal 0 delivers nothing and only asks whether the process exists. A process that has ended
    // but was not waited for would still be found, so ESRCH proves the reaping too.
    EXPECT_TRUE(::kill(pid, 0) != 0 && errno == ESRCH) << "the command was ended and reaped";
    EXPECT_EQ(ReadText(folder / "QLT.PRN"), c.job) << "kept whole";
    EXPECT_NE(said.find("QLT: printer: sh was still running 0.3 s after the program ended and "
                        "was ended; the job was kept in QLT.PRN\n"),
              std::string::npos)
        << said;
    if (c.reads) {
      // The command had the whole job, yet it is kept as well, since the command had to be ended.
      EXPECT_EQ(ReadText(folder / "taken"), c.job);
    }
  }
}

TEST(Disk, AFullDiskStopsWritesShortAndAReadOnlyOneCreatesNothing) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.disk = pc::DiskMode::Full;
  {
    pc::MachineScope scope(config);
    std::FILE* file = dos::OpenFile("A.DAT", "wb");
    ASSERT_NE(file, nullptr);
    const char data[4] = {1, 2, 3, 4};
    // The result counts whole items, here one of four bytes, so 0 means the item was not written
    // in full.
    EXPECT_EQ(dos::WriteFile(file, data, 4, 1), 0u);
    // Room for one item and a half: the first write takes 4 of the 6 bytes, and the second finds
    // 2.
    scope.machine().disk.free_bytes = 6;
    EXPECT_EQ(dos::WriteFile(file, data, 4, 1), 1u);
    EXPECT_EQ(dos::WriteFile(file, data, 4, 1), 0u) << "two bytes fit, the item does not";
    // Setting the size to 4 leaves just the first item, and the free count must then stand at 6 -
    // 4 = 2.
    EXPECT_TRUE(dos::SetFileSize(file, 4));
    EXPECT_EQ(scope.machine().disk.free_bytes, 2);
    // Closed before the file is read back, so that no bytes are still waiting in the stream's
    // buffer.
    std::fclose(file);
    EXPECT_EQ(testing::ReadBytes("A.DAT"), (Bytes{1, 2, 3, 4}));
  }
  config.disk = pc::DiskMode::ReadOnly;
  pc::MachineScope scope(config);
  EXPECT_EQ(dos::OpenFile("B.DAT", "wb"), nullptr);
  // A.DAT is left from the full disk above: an existing file is refused for appending too, but
  // still opens for reading.
  EXPECT_EQ(dos::OpenFile("A.DAT", "ab"), nullptr);
  std::FILE* read = dos::OpenFile("A.DAT", "rb");
  EXPECT_NE(read, nullptr);
  if (read != nullptr) std::fclose(read);
  EXPECT_FALSE(std::filesystem::exists("B.DAT"));
}

TEST(Disk, ADriveNotReadyAsksOnceAndARetryFindsItReady) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  testing::WriteBytes("A.DAT", Bytes{7});
  // Each answer gets a new machine, so the drive starts not ready both times.
  for (dos::CriticalAnswer answer : {dos::CriticalAnswer::Retry, dos::CriticalAnswer::Ignore}) {
    pc::MachineConfig config = pc::MachineConfig::TestMachine();
    config.disk = pc::DiskMode::NotReady;
    pc::MachineScope scope(config);
    int asked = 0;
    dos::SetCriticalErrorHook([&](dos::CriticalDevice device, int code) {
      EXPECT_EQ(device, dos::CriticalDevice::Disk);
      EXPECT_EQ(code, dos::kDriveNotReady);
      ++asked;
      return answer;
    });
    std::FILE* first = dos::OpenFile("A.DAT", "rb");
    // Retry makes the same call try again and succeed; Ignore makes it return null.
    EXPECT_EQ(first != nullptr, answer == dos::CriticalAnswer::Retry);
    if (first != nullptr) std::fclose(first);
    // The drive is ready after one question whichever answer was given, so this open succeeds
    // without asking and the count stays at 1.
    std::FILE* second = dos::OpenFile("A.DAT", "rb");
    EXPECT_NE(second, nullptr);
    if (second != nullptr) std::fclose(second);
    EXPECT_EQ(asked, 1);
  }
}

TEST(Disk, AFolderByAFilesNameIsNoFileAndNoDiskError) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  std::filesystem::create_directory("USER1.PRG");
  pc::MachineScope scope(pc::MachineConfig::TestMachine());
  int asked = 0;
  dos::SetCriticalErrorHook([&](dos::CriticalDevice, int) {
    ++asked;
    return dos::CriticalAnswer::Retry;
  });
  // The C library on Linux opens a folder for "rb" and fails only at the first read, so the null
  // expected here cannot be left to fopen alone.
  for (const char* mode : {"rb", "ab", "wb", "r+b"}) {
    std::FILE* file = dos::OpenFile("USER1.PRG", mode);
    EXPECT_EQ(file, nullptr) << mode;
    if (file != nullptr) std::fclose(file);
  }
  EXPECT_EQ(asked, 0);
  // Opening for "wb" must not have removed or replaced the folder.
  EXPECT_TRUE(std::filesystem::is_directory("USER1.PRG"));
}

TEST(Disk, TheHostsReadOnlyFolderFailsPlainlyWithoutTheCriticalError) {
  const auto folder = testing::FreshFolder("");
  // Without write permission no file can be created inside; the execute permission is still needed
  // to enter the folder on the next line.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  testing::WorkingFolder inside(folder.string());
  pc::MachineScope scope(pc::MachineConfig::TestMachine());
  int asked = 0;
  dos::SetCriticalErrorHook([&](dos::CriticalDevice, int) {
    ++asked;
    return dos::CriticalAnswer::Fail;
  });
  std::FILE* file = dos::OpenFile("C.DAT", "wb");
  if (file != nullptr) {  // running as root: the folder's permissions do not hold
    std::fclose(file);
    // Restored before the skip, which leaves the test at once and would pass over the last line.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    GTEST_SKIP() << "the folder's write permission is not enforced for this user";
  }
  // The host's refusal shows only as a null file; the hook is not called, unlike for a drive that
  // is not ready.
  EXPECT_EQ(asked, 0);
  // Write permission comes back so that the folder can be emptied and removed later.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace qlt
