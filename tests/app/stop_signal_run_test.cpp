// A stop signal while QLT runs in-process: wherever it waits, even deep in an exercise run, the
// program ends at its next input poll with 128 + the signal, as when its window is closed, and
// asks no question (the option changes are not saved).
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "exercise/run_exercise.h"
#include "platform/stop_signals.h"
#include "tests/exercise/run_script.h"
#include "tests/records/records_fixtures.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

int g_judged = 0;

// The end-of-run step: the signal comes after the first judged answer; the run goes on.
int16_t SignalAfterTheFirstAnswer(const RunCounts&) {
  if (++g_judged == 1) std::raise(SIGTERM);
  return 0;
}

class StopSignalRun : public ::testing::Test {
 protected:
  StopSignalRun() { g_judged = 0; }
  const pc::StopSignals stop_signals_;
  const testing::EndOfRunStepForRuns step_{SignalAfterTheFirstAnswer};
};

TEST_F(StopSignalRun, ASignalDeepInARunEndsTheProgramAtTheNextPoll) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  // Single Note: an option changed, so QUIT would ask about saving.
  std::string script = testing::ChooseKind(0) + testing::kStart + testing::kCountdownAndDrill;
  for (int drill = 0; drill < 5; ++drill) script += std::string("heard\n") + testing::kNextDrill;
  const auto run = testing::RunQltScripted({"U"}, script);
  EXPECT_EQ(run.status, 128 + SIGTERM);
  EXPECT_EQ(g_judged, 1) << "the run went on after the signal";
}

TEST_F(StopSignalRun, ASignalBeforeTheUserListEndsTheProgramWritingNothing) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  std::raise(SIGHUP);
  const auto run = testing::RunQltScripted({}, "wait 300\ntype Ann\nkey Enter\nwait 300\n");
  EXPECT_EQ(run.status, 128 + SIGHUP);
  EXPECT_FALSE(std::filesystem::exists(folder / "QLT.CFG")) << "the name entry went on";
}

}  // namespace
}  // namespace qlt
