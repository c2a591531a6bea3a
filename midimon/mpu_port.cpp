// MPU-401 handshakes over the virtual PC's port bus: bounded status polls, acknowledged
// commands, and the bus delay after every access.
#include "midimon/mpu_port.h"

#include "midimon/timing.h"
#include "platform/io_bus.h"

namespace midimon {
namespace {

constexpr int kStatusPolls = 16;
constexpr int kCommandAttempts = 16;
constexpr int kAcknowledgeReads = 20;
constexpr int kAcknowledgePause = 1000;  // loop iterations between acknowledge reads
constexpr uint8_t kNotReady = 0x40;
constexpr uint8_t kNoData = 0x80;
// Dropping stops after this many bytes: a port that always reports data (a broken card) would
// otherwise hold the program forever.
constexpr int kDropLimit = 4096;

}  // namespace

MpuPort::MpuPort(int base, int bus_delay_count)
    : data_port_(static_cast<uint16_t>(base)),
      status_port_(static_cast<uint16_t>(base + 1)),
      bus_delay_count_(bus_delay_count) {}

uint8_t MpuPort::In(uint16_t port) {
  const uint8_t value = pc::PortIn(port);
  BusDelay(bus_delay_count_);
  return value;
}

void MpuPort::Out(uint16_t port, uint8_t value) {
  pc::PortOut(port, value);
  BusDelay(bus_delay_count_);
}

bool MpuPort::ReadyToAccept() {
  for (int i = 0; i < kStatusPolls; ++i) {
    if ((In(status_port_) & kNotReady) == 0) return true;
  }
  return false;
}

bool MpuPort::DataWaiting() {
  for (int i = 0; i < kStatusPolls; ++i) {
    if ((In(status_port_) & kNoData) == 0) return true;
  }
  return false;
}

int MpuPort::Read() { return DataWaiting() ? In(data_port_) : -1; }

void MpuPort::DropWaiting() {
  for (int i = 0; i < kDropLimit && DataWaiting(); ++i) In(data_port_);
}

int MpuPort::WriteData(uint8_t byte) {
  DropWaiting();
  if (!ReadyToAccept()) return -1;
  Out(data_port_, byte);
  return 0;
}

int MpuPort::Command(uint8_t command) {
  DropWaiting();
  for (int attempt = 0; attempt < kCommandAttempts; ++attempt) {
    if (!ReadyToAccept()) continue;
    Out(status_port_, command);
    for (int i = 0; i < kAcknowledgeReads; ++i) {
      if (Read() == kAcknowledge) return 0;
      BusDelay(kAcknowledgePause);
    }
    // A card already in UART mode takes a reset without acknowledging it.
    if (command == kReset) return 0;
  }
  return -1;
}

}  // namespace midimon
