// Machine time, real or virtual.
#include "platform/machine_clock.h"

namespace pc {

namespace {
constexpr int64_t kDayCs = 8640000;
}

MachineClock::MachineClock(ClockMode mode, int64_t start_time_cs)
    : mode_(mode), start_time_cs_(start_time_cs), host_start_(std::chrono::steady_clock::now()) {}

int64_t MachineClock::now_us() const {
  if (mode_ == ClockMode::Virtual) return virtual_us_;
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               host_start_)
             .count() +
         skipped_us_.load(std::memory_order_relaxed);
}

int64_t MachineClock::time_of_day_cs() const {
  return (start_time_cs_ + now_us() / 10000) % kDayCs;
}

void MachineClock::Advance(int64_t us) {
  if (mode_ == ClockMode::Virtual && us > 0) virtual_us_ += us;
}

void MachineClock::Skip(int64_t us) {
  if (us <= 0) return;
  if (mode_ == ClockMode::Virtual) {
    virtual_us_ += us;
  } else {
    skipped_us_.fetch_add(us, std::memory_order_relaxed);
  }
}

}  // namespace pc
