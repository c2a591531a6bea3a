// The handshakes with the Sound Blaster's MIDI port: read data at base + 0x0A, commands and
// write data at base + 0x0C, read status at base + 0x0E. Remembers the last MIDI command given,
// so reading and writing switch the port's mode only when needed.
#pragma once

#include <cstdint>

namespace midimon {

class SbMidiPort {
 public:
  static constexpr uint8_t kReadPolled = 0x30;
  static constexpr uint8_t kReadInterrupt = 0x31;
  static constexpr uint8_t kWritePolled = 0x38;

  SbMidiPort(int base, int bus_delay_count, bool interrupt_mode);

  // Polls up to 16 times: base + 0x0C bit 7 clear (ready), base + 0x0E bit 7 set (data waiting).
  bool ReadyToAccept();
  bool DataWaiting();
  // A MIDI byte out: 0, or -1 when the port never became ready.
  int Write(uint8_t byte);
  // Polling read: the waiting byte, or -1.
  int Read();
  // The interrupt handler's read: the waiting byte, or -1; no command is given.
  int ReadWaiting();
  // Polling mode's end: reads until nothing waits and forgets the last command.
  void Drain();

 private:
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);

  uint16_t read_port_;
  uint16_t write_port_;
  uint16_t status_port_;
  int bus_delay_count_;
  bool interrupt_mode_;
  uint8_t last_command_ = 0;
};

}  // namespace midimon
