// Silencing the sound hardware at exit and before a new sound selection.
#pragma once

namespace qlt {

// Resets the MIDI interface when it is active (else the FM synthesiser), keeping the pacing count.
void SoundOff();

}  // namespace qlt
