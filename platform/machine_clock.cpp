// Machine time, real or virtual.
#include "platform/machine_clock.h"

#include <ctime>

namespace pc {

namespace {
// Hundredths of a second in a day: 24 * 3600 * 100.
constexpr int64_t kDayCs = 8640000;
}

MachineClock::MachineClock(ClockMode mode, int64_t start_time_cs, int32_t start_day)
    : mode_(mode),
      start_time_cs_(start_time_cs),
      start_day_(start_day),
      host_start_(std::chrono::steady_clock::now()) {
  // The virtual clock keeps the configured start, so a run does not depend on the host's date or
  // time.
  if (mode_ == ClockMode::Virtual) return;
  // The host's local date and time of day, from which the real clock runs on.
  namespace chrono = std::chrono;
  const std::time_t now = chrono::system_clock::to_time_t(chrono::system_clock::now());
  std::tm local{};
  // When the host cannot give a local time, the start values passed in stay in force.
  if (localtime_r(&now, &local) == nullptr) return;
  const chrono::year_month_day date{chrono::year(local.tm_year + 1900),
                                    chrono::month(unsigned(local.tm_mon + 1)),
                                    chrono::day(unsigned(local.tm_mday))};
  // The local date counts as plain calendar days, so day() changes at local midnight.
  start_day_ = static_cast<int32_t>(chrono::sys_days(date).time_since_epoch().count());
  start_time_cs_ = ((int64_t(local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec) * 100;
}

int64_t MachineClock::now_us() const {
  if (mode_ == ClockMode::Virtual) return virtual_us_;
  // The steady clock keeps machine time from jumping when the host's wall clock is set.
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               host_start_)
             .count() +
         skipped_us_.load(std::memory_order_relaxed);
}

int64_t MachineClock::time_of_day_cs() const {
  // From a start of 8639900 (23:59:59), two seconds add 200: 8640100 % 8640000 gives 100, or
  // 00:00:01.
  return (start_time_cs_ + now_us() / 10000) % kDayCs;
}

int32_t MachineClock::day() const {
  // The quotient of the sum whose remainder time_of_day_cs() returns: 8640100 / 8640000 adds one
  // day.
  return start_day_ + static_cast<int32_t>((start_time_cs_ + now_us() / 10000) / kDayCs);
}

void MachineClock::Advance(int64_t us) {
  if (mode_ == ClockMode::Virtual && us > 0) virtual_us_ += us;
}

void MachineClock::Skip(int64_t us) {
  if (us <= 0) return;
  if (mode_ == ClockMode::Virtual) {
    virtual_us_ += us;
  } else {
    // Relaxed order is enough: the atomic protects this one number and publishes no other data.
    skipped_us_.fetch_add(us, std::memory_order_relaxed);
  }
}

}  // namespace pc
