// The summary lines.
#include "records/exercise_summary.h"

#include <cstdio>

namespace qlt {
namespace {

// Lays the counts of a run out as a small text table, each value printed into its row by Line. The
// value's type must match the format, an integer for %4d and a double for %f, and text beyond 39
// characters is cut.
std::string Line(const char* format, auto value) {
  char buffer[40];  // each line has a 40-byte buffer
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

// The floating-point divisors keep the fraction: a mean of 254 prints as 2.54, a score of 875 as
// 87.5.
std::vector<std::string> SummaryLines(const RunCounts& counters, int16_t meanResponse,
                                      int16_t score, int16_t displayKind) {
  const std::string rule(38, displayKind == 2 ? static_cast<char>(205) : '-');
  return {"           EXERCISE SUMMARY           ",
          rule,
          Line(" Drills Presented:               %4d", counters.presented),
          Line(" Mistakes:                       %4d", counters.mistakes),
          Line(" Replays:                        %4d", counters.replays),
          Line(" Avg Response Time (sec):        %3.2f", meanResponse / 100.0),
          rule,
          Line(" Progress Score:               %6.1f", score / 10.0)};
}

}  // namespace qlt
