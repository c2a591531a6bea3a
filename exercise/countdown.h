// The countdown before the first drill of a run: " 3 ", " 2 ", " 1 " a second each, then
// "GO!" for 0.3 s, on a button over the exercise panel.
#pragma once

#include <cstdint>

namespace qlt {

// The most events taken and dropped after the countdown: what arrived meanwhile has no effect,
// and a stream that never stops cannot hold the run here.
inline constexpr int kCountdownDrainLimit = 100;

// 0 at once when the option set's countdown is 0; else counts down from it and answers 1.
int16_t Countdown();

}  // namespace qlt
