// The response-time stopwatch.
#include "exercise/response_stopwatch.h"

#include <algorithm>

#include "core/clock.h"

namespace qlt {

// Adds up response time in spans from a start mark. Pause adds a span but leaves the mark, so
// Resume must follow before the next Read, or that span counts twice.
void ResponseStopwatch::Reset() {
  accumulated_units_ = 0;
  start_units_ = ClockNow();
}

void ResponseStopwatch::Pause() { accumulated_units_ += ElapsedSince(start_units_); }

void ResponseStopwatch::Resume() { start_units_ = ClockNow(); }

int16_t ResponseStopwatch::Read() {
  accumulated_units_ += ElapsedSince(start_units_);
  start_units_ = ClockNow();
  // The cap is applied before the cast, keeping the value within int16_t.
  return static_cast<int16_t>(std::min(accumulated_units_, kLongest_units));
}

ResponseStopwatch& RunStopwatch() {
  static ResponseStopwatch stopwatch;
  return stopwatch;
}

}  // namespace qlt
