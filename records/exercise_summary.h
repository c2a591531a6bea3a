// The exercise summary: the eight lines the post-exercise panel shows at the end of a run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/run_facts.h"

namespace qlt {

// Drills presented, mistakes, replays, the mean response time (hundredths, shown in seconds)
// and the progress score (tenths, shown in percent); the rule lines are double lines on display
// kind 2.
std::vector<std::string> SummaryLines(const RunCounts& counters, int16_t meanResponse,
                                      int16_t score, int16_t displayKind);

}  // namespace qlt
