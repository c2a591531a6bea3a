// The in-process QLT runner for scenario tests.
#include "tests/support/qlt_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/qlt_program.h"
#include "platform/program_exit.h"

namespace qlt::testing {

namespace {

// The process's own folder: test binaries of other build folders may run the same test at once.
// The folder goes when the process that made it ends.
std::filesystem::path ProcessTempDir() {
  struct Cleanup {
    std::filesystem::path path;
    ~Cleanup() {
      // With an error_code, a folder that cannot be removed does not throw out of the destructor
      // at exit.
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qlt-tests-" + std::to_string(getpid()));
  static const Cleanup cleanup{dir};
  return dir;
}

std::vector<std::function<void()>>& Installs() {
  static std::vector<std::function<void()>> installs;
  return installs;
}

}  // namespace

InstallForRuns::InstallForRuns(std::function<void()> install) {
  Installs().push_back(std::move(install));
}

// Removes the newest entry, not its own, so scopes must end in the reverse of the order they
// began.
InstallForRuns::~InstallForRuns() { Installs().pop_back(); }

std::string WriteTempFile(const std::string& name, const std::string& text) {
  // GoogleTest has a current test only while one runs, so this must be called from inside a test.
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir =
      ProcessTempDir() / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / name;
  // The unnamed stream is closed at the end of this statement, so the text is written out before
  // the caller gets the path.
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

RunResult RunQltScripted(const std::vector<std::string>& words, const std::string& script,
                         const std::function<void(pc::MachineConfig&)>& adjust,
                         const std::function<void(pc::Machine&)>& inspect) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  // Set before `adjust` runs, so `adjust` can still replace the script.
  config.script_path = WriteTempFile("input.script", script);
  if (adjust) adjust(config);
  RunResult result;
  ::testing::internal::CaptureStdout();
  try {
    pc::MachineScope scope(config);
    result.status = RunQlt(words, [] {
      for (const std::function<void()>& install : Installs()) install();
    });
    // Copied while the machine still exists. When a ProgramExit arrives from the run, this line
    // and `inspect` are skipped: the trace stays empty and the result holds the exit status and
    // the output.
    result.trace = scope.machine().trace().lines();
    if (inspect) inspect(scope.machine());
  } catch (const pc::ProgramExit& exit) {
    result.status = exit.status;
  }
  result.output = ::testing::internal::GetCapturedStdout();
  return result;
}

}  // namespace qlt::testing
