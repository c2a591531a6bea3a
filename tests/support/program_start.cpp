// The program's start state before every test.
#include "tests/support/program_start.h"

#include <gtest/gtest.h>

#include "app/program_state.h"
#include "app/wiring.h"

namespace qlt::testing {

void ResetToProgramStart() {
  ResetProgramState();
  InstallWiring();
}

namespace {

// Run in one process (in any order, --gtest_shuffle), each test starts as it would in a process
// of its own.
class ProgramStartListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetToProgramStart(); }
};

const bool kListening = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStartListener);
  return true;
}();

}  // namespace
}  // namespace qlt::testing
