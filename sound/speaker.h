// The PC speaker as the program drives it: a square-wave tone through timer channel 2 and the
// gate bits of port 0x61, and the polling tick (option ?) built on it.
#pragma once

#include <cstdint>

namespace qlt {

// Starts a tone of the frequency (timer divisor 1193181 / frequency); 0 or less does nothing.
void SpeakerToneOn(int32_t frequency_hz);
// Clears the gate bits, keeping the other bits of port 0x61.
void SpeakerToneOff();
// A 300 Hz tone for 10 ms, then 5 ms of silence.
void SpeakerTick();

}  // namespace qlt
