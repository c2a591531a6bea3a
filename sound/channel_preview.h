// The MIDI channel preview: the root note sounded on a channel the user is choosing, with that
// channel's FM timbre, and everything put back afterwards.
#pragma once

#include <cstdint>

namespace qlt {

// The MIDI channel value editor's change action: plays rootNote for 30 hundredths on `channel`,
// then restores midiChannel (and the FM programs); answers the channel, which the caller stores.
int16_t PreviewMidiChannel(int16_t channel);

}  // namespace qlt
