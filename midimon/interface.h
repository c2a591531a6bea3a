// The MIDI interface the monitor works with: set-up, sending the test notes, the received bytes,
// and shut-down. One of an MPU-401, the Sound Blaster MIDI port or a MIDIator, chosen by the
// settings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "midimon/decoder.h"
#include "midimon/input_buffer.h"
#include "midimon/options.h"
#include "platform/console.h"

namespace midimon {

class MidiInterface : public ByteSource {
 public:
  // Prints the interface's messages. Answers the exit status when the program cannot go on.
  virtual std::optional<int> SetUp() = 0;
  virtual void Send(uint8_t byte) = 0;
  // Puts the hardware back as it was found. ended_while_waiting: a key ended a wait for input.
  virtual void ShutDown() = 0;

  bool ended_while_waiting() const { return ended_while_waiting_; }

 protected:
  // Interrupt mode: the next byte the handler stored, checking the keyboard while there is none.
  std::optional<uint8_t> NextFromBuffer(MidiInputBuffer& buffer);
  // Polling: repeats the read (a byte, or below 0 for none) until it gives a byte, checking the
  // keyboard in between.
  template <typename Read>
  std::optional<uint8_t> NextPolled(Read read);

  bool ended_while_waiting_ = false;
};

template <typename Read>
std::optional<uint8_t> MidiInterface::NextPolled(Read read) {
  for (;;) {
    const int byte = read();
    if (byte >= 0) return static_cast<uint8_t>(byte);
    if (con::KeyStruck()) {
      ended_while_waiting_ = true;
      return std::nullopt;
    }
  }
}

// The MIDIator when its port is set, else the Sound Blaster when its mode is on, else the
// MPU-401.
std::unique_ptr<MidiInterface> MakeInterface(const Settings& settings);

}  // namespace midimon
