// The Sound Blaster DSP's MIDI port in polled mode: write port base + 0x0C, read data base + 0x0A,
// read status base + 0x0E. globalSettings.dspMidiDirection remembers the last MIDI command.
#pragma once

#include <cstdint>

namespace qlt {

inline constexpr int16_t kDefaultSbBasePort = 0x220;
inline constexpr int16_t kDspMidiReadPolled = 0x30;
inline constexpr int16_t kDspMidiWritePolled = 0x38;

// The base port the DSP MIDI operations use; the FM probe moves it to where it found the card.
extern int16_t sbBasePort;

// Sends one MIDI byte: b, or -1 when the DSP never got ready for it.
int16_t DspMidiWrite(int16_t b);
// One received MIDI byte, or -1 when none waits.
int16_t DspMidiRead();
// Drops every waiting byte and empties the Sound Blaster MIDI input buffer.
void DspMidiResetInput();

}  // namespace qlt
