// The polling tick: a short click on the PC speaker that makes every pass of the input wait
// audible (option ?).
#pragma once

namespace qlt {

// A 300 Hz tone for 10 ms, then 5 ms of silence.
void SpeakerTick();

}  // namespace qlt
