// SIGINT, SIGTERM and SIGHUP taken as a request to stop: the waits under way end, and the next
// input poll throws WindowClosed once, so the program ends as when its window is closed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/machine.h"
#include "platform/stop_signals.h"

namespace pc {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

MachineConfig StopSignalMachine() {
  MachineConfig config = MachineConfig::TestMachine();
  config.clock = ClockMode::Real;
  config.midi_system = MidiSystem::None;
  return config;
}

// Sends the signal to the process a while after it was made (the wait has begun by then); wakes
// the display much later, so a wait the signal does not end cannot hang the test.
class LateSignal {
 public:
  LateSignal(int signal_number, Display& display)
      : thread_([this, signal_number, &display] {
          std::this_thread::sleep_for(milliseconds(100));
          kill(getpid(), signal_number);
          const auto until = Clock::now() + milliseconds(20000);
          while (!done_ && Clock::now() < until) std::this_thread::sleep_for(milliseconds(5));
          display.Wake();
        }) {}
  ~LateSignal() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

TEST(StopSignals, EachSignalEndsTheWaitUnderWayAndThrowsAtOneInputPoll) {
  struct Case {
    int signal_number;
    const char* wait;
    void (*run)(Machine&);
  };
  const Case cases[] = {
      {SIGINT, "an idle wait with no limit", [](Machine& m) { m.InputIdle(); }},
      {SIGTERM, "a minute's pause", [](Machine& m) { m.Sleep(60000); }},
      {SIGHUP, "an idle wait bounded to a minute", [](Machine& m) { m.InputIdle(60000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    const StopSignals stop_signals;
    MachineScope scope(StopSignalMachine());
    Machine& machine = scope.machine();
    const auto start = Clock::now();
    {
      const LateSignal signal(c.signal_number, machine.display());
      c.run(machine);
    }
    EXPECT_LT(Clock::now() - start, milliseconds(10000)) << "the wait outlasted the signal";
    EXPECT_EQ(StopSignal(), c.signal_number);
    // A pause while the program ends is cut short too.
    const auto pause = Clock::now();
    machine.Sleep(60000);
    EXPECT_LT(Clock::now() - pause, milliseconds(10000));
    EXPECT_THROW(machine.InputPoll(), WindowClosed);
    EXPECT_NO_THROW(machine.InputPoll()) << "thrown once: the shutdown may poll";
  }
  EXPECT_EQ(StopSignal(), 0) << "forgotten with the handlers";
}

TEST(StopSignals, ASignalIgnoredFromTheStartStaysIgnoredAndTheOldHandlersComeBack) {
  struct sigaction before {};
  sigaction(SIGHUP, nullptr, &before);
  std::signal(SIGHUP, SIG_IGN);
  {
    const StopSignals stop_signals;
    raise(SIGHUP);
    EXPECT_EQ(StopSignal(), 0);
  }
  struct sigaction after {};
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  sigaction(SIGHUP, &before, nullptr);
  { const StopSignals stop_signals; }
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_DFL);
}

// A program that does not end on the first request ends on the second, as the signal's default.
TEST(StopSignals, ASecondSignalEndsTheProgramAtOnce) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const StopSignals stop_signals;
    raise(SIGTERM);
    if (StopSignal() != SIGTERM) _exit(2);
    raise(SIGTERM);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
}  // namespace pc
