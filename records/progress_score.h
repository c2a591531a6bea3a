// The progress score of a run (tenths of a percent: 1000 is 100.0 %) from its counters, its
// mean response time and how hard the options in force make the exercise; and the running
// mean of response times it reads.
#pragma once

#include <cstdint>

#include "core/option_set_record.h"
#include "records/run_facts.h"

namespace qlt {

// Everything the score depends on.
struct ScoreInputs {
  int16_t exercise = 0;
  RunCounts counters;
  int16_t meanResponse = 0;  // hundredths of a second per note
  bool soundCard = false;    // an MPU-401, an FM card or the Sound Blaster FM sounded the notes
};

int16_t ProgressScore(const ScoreInputs& inputs, const OptionSet& options);

// The score of a run just finished: its counters, the current exercise, the mean response time,
// the option set "config" and the sound devices in use.
int16_t ComputeProgressScore(const RunCounts& counts);

// The response-time average: t = -1 resets it, t = -2 queries it, t >= 0 adds a response of t
// hundredths of a second to the mean; answers the mean truncated to an integer.
int16_t ResponseTimeAverage(int16_t t);
inline constexpr int16_t kResetAverage = -1;
inline constexpr int16_t kQueryAverage = -2;

}  // namespace qlt
