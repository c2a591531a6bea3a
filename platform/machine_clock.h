// Machine time: the host's monotonic clock, or a virtual clock that advances only when the
// program waits or polls, so a scripted run repeats exactly. The time of day and the date run
// from the host's local ones at start (real) or from the configured ones (virtual).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/machine_config.h"

namespace pc {

class MachineClock {
 public:
  // The start time and day are the virtual clock's; the real clock starts at the host's.
  MachineClock(ClockMode mode, int64_t start_time_cs, int32_t start_day);

  ClockMode mode() const { return mode_; }
  bool is_virtual() const { return mode_ == ClockMode::Virtual; }

  // Microseconds of machine time since the machine started.
  int64_t now_us() const;
  // Time of day in hundredths of a second, 0 .. 8639999; wraps at midnight.
  int64_t time_of_day_cs() const;
  // The date in days since 1970-01-01: the start day and every midnight passed since.
  int32_t day() const;
  // Virtual clock only: moves machine time forward.
  void Advance(int64_t us);
  // Moves machine time forward at once on either clock: the virtual clock advances; the real one
  // keeps the skipped time as an offset, so every later reading is as if it had been waited.
  void Skip(int64_t us);

 private:
  ClockMode mode_;
  int64_t start_time_cs_;
  int32_t start_day_;
  int64_t virtual_us_ = 0;
  // Written by the program's thread; read by any thread that reads the clock.
  std::atomic<int64_t> skipped_us_{0};
  std::chrono::steady_clock::time_point host_start_;
};

}  // namespace pc
