// The pacing loop run after port accesses, and the measurement of its speed against the
// time of day.
#include "midimon/timing.h"

#include <algorithm>
#include <cstdint>

#include "platform/dos.h"

namespace midimon {
namespace {

constexpr uint32_t kSpeedCount = 100000;
constexpr int64_t kSpeedLimit = 30000;
constexpr int64_t kDay_cs = 24 * 360000;

int64_t TimeOfDayCs() {
  const dos::TimeOfDay t = dos::GetTime();
  return ((int64_t(t.hour) * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths;
}

}  // namespace

void BusDelay(int iterations) {
  // volatile: the loop is the point, the compiler must not drop it.
  volatile int i = 0;
  while (i < iterations) i = i + 1;
}

int MeasureLoopSpeed() {
  const int64_t start_cs = TimeOfDayCs();
  volatile uint32_t counter = 0;
  while (counter < kSpeedCount) counter = counter + 1;
  int64_t elapsed_cs = TimeOfDayCs() - start_cs;
  if (elapsed_cs < 0) elapsed_cs += kDay_cs;  // the count ran over midnight
  const int64_t elapsed_ms = elapsed_cs * 10;
  if (elapsed_ms == 0) return static_cast<int>(kSpeedLimit);
  return static_cast<int>(
      std::clamp<int64_t>(10 * int64_t(kSpeedCount) / elapsed_ms, 0, kSpeedLimit));
}

}  // namespace midimon
