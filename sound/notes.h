// The note operations: sound a note for a time, start one, stop one, on the device the sound
// selection chose (resident FM driver, Sound Blaster MIDI port, Sound Blaster FM, MIDI
// interface, or the PC speaker). Durations are in hundredths of a second.
#pragma once

#include <cstdint>

#include "core/option_set_record.h"

namespace qlt {

// Note on, a wait that input may cut short, note off: the input object's answer (non-zero when
// an event cut the note short), or 0. On the Sound Blaster MIDI port the wait is steady.
int16_t PlayNote(int16_t note, int16_t duration, int16_t voice);
// The same with a wait that input never cuts short.
void PlayNoteSteady(int16_t note, int16_t duration, int16_t voice);
// voice: 0 for single notes, else the note's index within a chord.
void NoteOn(int16_t note, int16_t voice);
void NoteOff(int16_t note, int16_t voice);

// The option set's note length as its slider shows it, 1-100 hundredths. A damaged settings
// file can hold any number: 11185 held each note nearly two minutes, and on the Sound Blaster
// MIDI port nothing cuts a note short.
int16_t NoteDuration(const OptionSet& options);

}  // namespace qlt
