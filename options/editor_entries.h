// The option entries that open a value editor or the range editor on a field of the option
// set: melody length, exercise length, countdown, MIDI channel, and the note range. Each opens
// at the last click, stores the editor's answer and answers 1.
#pragma once

#include <cstdint>

namespace qlt {

int16_t EditMelodyLength();    // "length": melodyLength, 2 to 16
int16_t EditExerciseLength();  // "length": drillsPerExercise, 10 to 1000 in tens
int16_t EditCountdown();       // "countdown": countdown, 0 to 10
int16_t EditMidiChannel();     // "midi channel": midiChannel, 1 to 16, each change previewed
int16_t EditRange();           // "range": lowNote, rootNote, highNote

// The limits and steps of the value editors.
struct ValueLimits {
  int16_t minimum = 0;
  int16_t maximum = 0;
  int16_t step = 1;
};
inline constexpr ValueLimits kMelodyLengthLimits{2, 16, 1};
inline constexpr ValueLimits kExerciseLengthLimits{10, 1000, 10};
inline constexpr ValueLimits kCountdownLimits{0, 10, 1};
inline constexpr ValueLimits kMidiChannelLimits{1, 16, 1};

}  // namespace qlt
