// Sound Blaster MIDI handshakes over the virtual PC's port bus: bounded status polls, the
// read and write commands, and the bus delay after every access.
#include "midimon/sb_midi_port.h"

#include "midimon/timing.h"
#include "platform/io_bus.h"

namespace midimon {
namespace {

constexpr int kStatusPolls = 16;
// Draining stops after this many bytes: a port that always reports data (no card there: the
// empty bus reads 0xFF) would otherwise hold the program forever.
constexpr int kDrainLimit = 4096;
constexpr uint8_t kBusy = 0x80;
constexpr uint8_t kDataReady = 0x80;

}  // namespace

SbMidiPort::SbMidiPort(int base, int bus_delay_count, bool interrupt_mode)
    : read_port_(static_cast<uint16_t>(base + 0x0A)),
      write_port_(static_cast<uint16_t>(base + 0x0C)),
      status_port_(static_cast<uint16_t>(base + 0x0E)),
      bus_delay_count_(bus_delay_count),
      interrupt_mode_(interrupt_mode) {}

uint8_t SbMidiPort::In(uint16_t port) {
  const uint8_t value = pc::PortIn(port);
  BusDelay(bus_delay_count_);
  return value;
}

void SbMidiPort::Out(uint16_t port, uint8_t value) {
  pc::PortOut(port, value);
  BusDelay(bus_delay_count_);
}

bool SbMidiPort::ReadyToAccept() {
  for (int i = 0; i < kStatusPolls; ++i) {
    if ((In(write_port_) & kBusy) == 0) return true;
  }
  return false;
}

bool SbMidiPort::DataWaiting() {
  for (int i = 0; i < kStatusPolls; ++i) {
    if (In(status_port_) & kDataReady) return true;
  }
  return false;
}

int SbMidiPort::Write(uint8_t byte) {
  // Interrupt-driven reading is paused around the write and resumed after it.
  if (interrupt_mode_ && last_command_ == kReadInterrupt) Out(write_port_, kReadInterrupt);
  Out(write_port_, kWritePolled);
  if (!ReadyToAccept()) return -1;
  Out(write_port_, byte);
  if (interrupt_mode_) {
    Out(write_port_, kReadInterrupt);
    last_command_ = kReadInterrupt;
  } else {
    last_command_ = kWritePolled;
  }
  return 0;
}

int SbMidiPort::Read() {
  if (last_command_ != kReadPolled) {
    Out(write_port_, kReadPolled);
    last_command_ = kReadPolled;
  }
  return DataWaiting() ? In(read_port_) : -1;
}

int SbMidiPort::ReadWaiting() { return DataWaiting() ? In(read_port_) : -1; }

void SbMidiPort::Drain() {
  for (int i = 0; i < kDrainLimit && DataWaiting(); ++i) In(read_port_);
  last_command_ = 0;
}

}  // namespace midimon
