// The idle waits of the input polls on the real clock: with nothing to do they sleep until woken,
// with no period of their own; input the program has not taken yet keeps them from sleeping.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/machine.h"

namespace pc {
namespace {

using Clock = std::chrono::steady_clock;

MachineConfig RealClockMachine() {
  MachineConfig config = MachineConfig::TestMachine();
  config.clock = ClockMode::Real;
  config.midi_system = MidiSystem::None;
  return config;
}

// Wakes the display after `after`, so a wait that nothing else ends cannot hang the test.
class Waker {
 public:
  Waker(Display& display, std::chrono::milliseconds after)
      : thread_([this, &display, after] {
          const auto until = Clock::now() + after;
          while (!done_ && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          display.Wake();
        }) {}
  ~Waker() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

TEST(IdleWait, WithNothingPendingItSleepsUntilWoken) {
  MachineScope scope(RealClockMachine());
  Machine& machine = scope.machine();
  const auto start = Clock::now();
  {
    Waker waker(machine.display(), std::chrono::milliseconds(300));
    machine.InputIdle();
  }
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250)) << "the idle wait woke by itself";
}

// The program polls the keyboard, then each mouse button: a press taken in by the first poll
// must not be slept on by the polls that come before the one that asks for it.
TEST(IdleWait, AKeyOrAPressNotYetTakenEndsEveryWait) {
  struct Case {
    const char* name;
    void (*give)(Machine&);
  };
  const Case cases[] = {
      {"a mouse press",
       [](Machine& m) {
         m.mouse().HostButton(0, true);
         m.mouse().HostButton(0, false);
       }},
      {"a key",
       [](Machine& m) {
         m.keyboard().Push(KeyStroke{'a', 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineScope scope(RealClockMachine());
    Machine& machine = scope.machine();
    c.give(machine);
    const auto start = Clock::now();
    {
      Waker waker(machine.display(), std::chrono::seconds(2));
      for (int i = 0; i < 3; ++i) machine.InputIdle();
    }
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(40));
  }
}

}  // namespace
}  // namespace pc
