// A settling pause: machine time and the time of day move on by it on either clock, and on the
// real clock it costs no host time while the pauses after it keep theirs.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/dos.h"
#include "platform/machine.h"

namespace pc {
namespace {

using Clock = std::chrono::steady_clock;

int64_t TimeOfDayCs() {
  const dos::TimeOfDay t = dos::GetTime();
  return ((int64_t(t.hour) * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths;
}

TEST(SettlePause, MovesEveryReadingOnAndTakesNoHostTimeOnTheRealClock) {
  for (const ClockMode mode : {ClockMode::Virtual, ClockMode::Real}) {
    const bool real = mode == ClockMode::Real;
    SCOPED_TRACE(real ? "real clock" : "virtual clock");
    MachineConfig config = MachineConfig::TestMachine();
    config.clock = mode;
    config.midi_system = MidiSystem::None;
    MachineScope scope(config);
    Machine& machine = scope.machine();
    const int64_t machine_before = machine.clock().now_us();
    const int64_t day_before = TimeOfDayCs();
    const auto host_before = Clock::now();
    dos::SettleDelay(1500);
    const auto host_took = Clock::now() - host_before;
    const int64_t moved_us = machine.clock().now_us() - machine_before;
    if (real) {
      EXPECT_GE(moved_us, 1500000);
      EXPECT_LT(host_took, std::chrono::milliseconds(750)) << "the pause was waited";
    } else {
      EXPECT_EQ(moved_us, 1500000);
    }
    EXPECT_GE(TimeOfDayCs() - day_before, 150) << "the time of day";

    // An ordinary pause afterwards takes its time, on the host's clock too.
    const auto pause_before = Clock::now();
    const int64_t pause_machine_before = machine.clock().now_us();
    dos::Delay(30);
    EXPECT_GE(machine.clock().now_us() - pause_machine_before, 30000);
    if (real) {
      EXPECT_GE(Clock::now() - pause_before, std::chrono::milliseconds(30));
    }
  }
}

}  // namespace
}  // namespace pc
