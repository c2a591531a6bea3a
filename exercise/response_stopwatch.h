// The response-time stopwatch of an exercise run: how long the user took to answer a drill,
// with the time spent sounding answered notes left out. Times are time units (1/100 s) of the
// program's clock, so a run on the virtual clock times the same every time.
#pragma once

#include <cstdint>

namespace qlt {

class ResponseStopwatch {
 public:
  // A reading this long or longer (five minutes) counts as this.
  static constexpr double kLongest_units = 30000;

  // Accumulated 0, started now.
  void Reset();
  // Adds the time since the start.
  void Pause();
  // Starts again now.
  void Resume();
  // Adds the time since the start and answers the accumulated time, at most kLongest_units.
  int16_t Read();

 private:
  double accumulated_units_ = 0;
  double start_units_ = 0;
};

// The run's stopwatch.
ResponseStopwatch& RunStopwatch();

}  // namespace qlt
