// The clock, the waits and the pacing loops. Every wait is a polling loop on the time of day;
// the platform's time reads yield the host core, so the loops need no sleeps of their own.
#include "core/clock.h"

#include <algorithm>

#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/dos.h"
#include "platform/stop_signals.h"

namespace qlt {
namespace {

constexpr int32_t kCalibrationLoops = 100000;
constexpr int32_t kMaxLoopsPerMs = 30000;

}  // namespace

double ClockNow() {
  const dos::TimeOfDay t = dos::GetTime();
  return t.hour * 360000.0 + t.minute * 6000.0 + t.second * 100.0 + t.hundredths;
}

double ElapsedSince(double start) {
  const double now = ClockNow();
  const double elapsed = now - start;
  return elapsed < 0 ? now + kMidnightWrapUnits - start : elapsed;
}

int32_t WaitOrInput(int units) {
  const Handle input = GetHandle("action");
  const double start = ClockNow();
  for (;;) {
    if (input) {
      const int32_t answer = input.Send(msg::kActiveQ).value();
      if (answer != 0) return answer;
    }
    if (ElapsedSince(start) >= units) return 0;
  }
}

void WaitSteady(int units) {
  const double start = ClockNow();
  // Deaf to input, not to a request to stop: the program ends at its next input poll.
  while (ElapsedSince(start) < units && pc::StopSignal() == 0) {}
}

void SettleSteady(int units) {
  const double start = ClockNow();
  dos::SettleDelay(units * 10);
  // The clock is read until the pause is seen to have passed, as WaitSteady reads it.
  while (ElapsedSince(start) < units) {}
}

int16_t CalibrateLoopsPerMs(int16_t factor) {
  const double start = ClockNow();
  SpinLoop(kCalibrationLoops);
  const double elapsed_ms = ElapsedSince(start) * 10;
  if (elapsed_ms <= 0) return kMaxLoopsPerMs;
  const double loops = factor * static_cast<double>(kCalibrationLoops) / elapsed_ms;
  return static_cast<int16_t>(std::clamp(loops, 0.0, static_cast<double>(kMaxLoopsPerMs)));
}

void SpinLoop(int32_t iterations) {
  // The volatile store keeps the compiler from removing the loop: its length is the point.
  [[maybe_unused]] volatile int32_t counter = 0;
  for (int32_t i = 0; i < iterations; ++i) counter = i;
}

void PortWait() { SpinLoop(globalSettings.portWaitCount); }

}  // namespace qlt
