// MIDI input: the byte buffers of the MIDI interface and of the Sound Blaster MIDI port, and the
// parser that turns their bytes into the notes of note-on messages.
#pragma once

#include <array>
#include <cstdint>

namespace qlt {

// A linear buffer of received bytes. Bytes are appended at writeIndex, which stops at the last
// entry: once that entry holds a byte (full) each new byte replaces it, so an overrun keeps the
// first 499 bytes and the latest one. Parsing reads from readIndex; when it has caught up with
// the end of the held bytes, both indexes go back to 0.
struct MidiInputBuffer {
  static constexpr int16_t kEntries = 500;
  std::array<int16_t, kEntries> bytes = Empty();
  int16_t writeIndex = 0;
  int16_t readIndex = 0;
  bool full = false;  // the last entry holds a byte
  int16_t runningStatus = 0x90;

  static constexpr std::array<int16_t, kEntries> Empty() {
    std::array<int16_t, kEntries> entries{};
    entries.fill(-1);
    return entries;
  }
  // One past the last held byte.
  int16_t End() const { return full ? kEntries : writeIndex; }
};

// The next note of a note-on (velocity above 0) from the MIDI interface, or 0. With midiThru
// every byte taken in is echoed to the interface's output.
int16_t MidiNextNote();
// The same for the Sound Blaster MIDI port, without MIDI Thru.
int16_t DspMidiNextNote();
// Drops everything waiting at the MIDI interface (echoing it with midiThru) and empties its
// buffer.
void MidiInputFlush();
// Empties the Sound Blaster buffer (the port itself is drained by DspMidiResetInput).
void ClearDspMidiBuffer();

// Every process-wide value of the sound layer back to its load-time state: both MIDI buffers and
// the Sound Blaster base port (a program run starts as a fresh process would).
void ResetSoundState();

}  // namespace qlt
