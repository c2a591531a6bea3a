// The Sound Blaster DSP's MIDI side: reset at base + 6, read data at base + 0x0A, command and
// write data at base + 0x0C (reading it: bit 7 set while busy), read status at base + 0x0E
// (bit 7 set: a byte waits). Commands 0x30/0x31 (MIDI read, polled/interrupt) and 0x38 (MIDI
// write, polled: the next byte written is MIDI out); 0xE1 answers the DSP version.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/io_bus.h"
#include "platform/midi_input_queue.h"
#include "platform/midi_wire.h"

namespace pc {

class Trace;

class SbDsp : public IoDevice, public MidiInputJack {
 public:
  static constexpr uint16_t kDefaultBase = 0x220;
  static constexpr size_t kInputQueueLimit = 4096;

  SbDsp(Trace& trace, uint16_t base = kDefaultBase);

  bool Claims(uint16_t port) const override;
  uint8_t Read(uint16_t port) override;
  void Write(uint16_t port, uint8_t value) override;
  void MidiIn(uint8_t byte) override;

  uint16_t base() const { return base_; }
  void SetBase(uint16_t base) { base_ = base; }
  MidiOutputJack& output() { return output_; }
  // Called (from any thread) when a MIDI byte arrives in interrupt read mode (command 0x31).
  void SetInputSignal(std::function<void()> signal);
  // Safe from any thread: the flag lives with the receive queue, under its lock.
  bool interrupt_reading() const { return input_.signalling(); }

 private:
  Trace& trace_;
  uint16_t base_;
  bool midi_write_next_ = false;
  bool midi_reading_ = false;
  bool in_reset_ = false;
  // MIDI bytes in, kept in every mode; the signal runs only in interrupt read mode (0x31).
  MidiInputQueue input_{kInputQueueLimit};
  std::deque<uint8_t> answers_;  // command answers (reset 0xAA, version) come first
  MidiOutputJack output_;
};

}  // namespace pc
