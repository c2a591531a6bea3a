// The program's clock and waits: the DOS time of day in hundredths of a second (time units),
// waits that input may cut short, and the empty loops that pace port access.
#pragma once

#include <cstdint>

namespace qlt {

// Hundredths of a second in a day, less one: an elapsed time that went negative crossed midnight.
inline constexpr double kMidnightWrapUnits = 8639999;

// Time of day in time units: hours * 360000 + minutes * 6000 + seconds * 100 + hundredths.
double ClockNow();
// Time units from start to now, across midnight.
double ElapsedSince(double start);

// Polls "ACTIVE?" of the input object ("action") until it answers non-zero (that answer comes
// back at once) or `units` time units have passed (0 comes back).
int32_t WaitOrInput(int units);
// The same wait, deaf to input; a stop signal (platform/stop_signals.h) ends it early.
void WaitSteady(int units);
// WaitSteady for a device to settle (the MIDI interface between its commands): the virtual PC's
// devices settle at once, so the time passes without host time spent (dos::SettleDelay), and
// every later reading of the clock is as if it had been waited.
void SettleSteady(int units);

// Times 100000 empty iterations and answers factor * 100000 / milliseconds, within 0..30000.
int16_t CalibrateLoopsPerMs(int16_t factor);

// The pacing loop after every MIDI or DSP port access: portWaitCount empty iterations.
void PortWait();
// An empty loop of that many iterations.
void SpinLoop(int32_t iterations);

}  // namespace qlt
