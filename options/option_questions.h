// The YES/NO questions of the Interface menu on two flags of the option set.
#pragma once

#include <cstdint>

namespace qlt {

// showFirstNote = 1 for YES, 0 for NO; answers 1.
int16_t AskShowFirstNote();
// Silences every device, asks, stores useInternalSpeaker, then chooses the sound hardware again
// whatever the answer; answers 1.
int16_t AskUseInternalSpeaker();

extern const char* const kShowFirstNoteQuestion[];
extern const char* const kUseInternalSpeakerQuestion[];

}  // namespace qlt
