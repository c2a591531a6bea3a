// An MPU-401 compatible MIDI interface: data port at the base, status and command port at
// base + 1. Status bit 6 clear: ready to accept a byte; bit 7 clear: a byte waits. Reset (0xFF)
// and UART mode (0x3F) are acknowledged with 0xFE as a real interface does (a reset given in UART
// mode is not); in UART mode every data byte written is MIDI out and every MIDI byte in is read.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/io_bus.h"
#include "platform/midi_input_queue.h"
#include "platform/midi_wire.h"

namespace pc {

class Trace;

class Mpu401 : public IoDevice, public MidiInputJack {
 public:
  static constexpr uint16_t kDefaultBase = 0x330;
  static constexpr size_t kInputQueueLimit = 4096;

  Mpu401(Trace& trace, uint16_t base = kDefaultBase);

  bool Claims(uint16_t port) const override;
  uint8_t Read(uint16_t port) override;
  void Write(uint16_t port, uint8_t value) override;
  void MidiIn(uint8_t byte) override;

  // Where the card is jumpered.
  void SetBase(uint16_t base) { base_ = base; }
  uint16_t base() const { return base_; }
  // Safe from any thread: the mode lives with the receive queue, under its lock.
  bool uart_mode() const { return input_.accepting(); }
  MidiOutputJack& output() { return output_; }

  // Test knobs: an interface that takes commands but never acknowledges; one that refuses UART.
  void SetAcknowledges(bool on) { acknowledges_ = on; }
  void SetRefusesUart(bool on) { refuses_uart_ = on; }
  // Called (from any thread) when a byte becomes readable: the interrupt line.
  void SetInputSignal(std::function<void()> signal);

 private:
  Trace& trace_;
  uint16_t base_;
  bool acknowledges_ = true;
  bool refuses_uart_ = false;
  // MIDI in is kept only while the queue accepts: in UART mode.
  MidiInputQueue input_{kInputQueueLimit};
  MidiOutputJack output_;
};

}  // namespace pc
