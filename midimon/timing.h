// The monitor's sense of time: the empty loop that paces port accesses, and the measurement of
// how fast that loop runs, printed as the delay count.
#pragma once

namespace midimon {

// Runs an empty loop of the given number of iterations (the bus delay after a port access).
void BusDelay(int iterations);

// 10 x 100000 / the milliseconds a 100000-step count takes by the time of day, 0-30000 (30000
// when no time passed).
int MeasureLoopSpeed();

}  // namespace midimon
