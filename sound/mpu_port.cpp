// The MPU-401 byte operations: status polls of at most 16 reads, the command handshake with its
// retries, and the pacing loop after every access.
#include "sound/mpu_port.h"

#include "core/clock.h"
#include "core/global_settings.h"
#include "platform/io_bus.h"

namespace qlt {
namespace {

constexpr int kStatusReads = 16;
constexpr uint8_t kStatusOutputBusy = 0x40;  // set: the interface cannot take a byte
constexpr uint8_t kStatusInputEmpty = 0x80;  // set: no byte waits
constexpr int kCommandAttempts = 16;
constexpr int kAcknowledgeReads = 20;
constexpr int32_t kAcknowledgeSpin = 1000;

uint16_t DataPort() { return static_cast<uint16_t>(globalSettings.midiPort); }
uint16_t StatusPort() { return static_cast<uint16_t>(globalSettings.midiPort + 1); }

// Up to 16 status reads until one has the given bit clear.
int16_t StatusBitClears(uint8_t bit) {
  for (int i = 0; i < kStatusReads; ++i) {
    const uint8_t status = pc::PortIn(StatusPort());
    PortWait();
    if ((status & bit) == 0) return 1;
  }
  return 0;
}

int16_t WriteData(int16_t b) {
  if (!MpuCanWrite()) return -1;
  pc::PortOut(DataPort(), static_cast<uint8_t>(b));
  PortWait();
  return b;
}

}  // namespace

int16_t MpuCanWrite() { return StatusBitClears(kStatusOutputBusy); }

int16_t MpuHasData() { return StatusBitClears(kStatusInputEmpty); }

int16_t MpuReadByte() {
  if (!MpuHasData()) return -1;
  const uint8_t byte = pc::PortIn(DataPort());
  PortWait();
  return byte;
}

int16_t MpuSendData(int16_t b) {
  MpuDrain();
  return WriteData(b);
}

int16_t MpuEchoByte(int16_t b) { return WriteData(b); }

int16_t MpuCommand(int16_t c) {
  MpuDrain();
  for (int attempt = 0; attempt < kCommandAttempts; ++attempt) {
    if (MpuCanWrite()) {
      pc::PortOut(StatusPort(), static_cast<uint8_t>(c));
      PortWait();
    }
    for (int read = 0; read < kAcknowledgeReads; ++read) {
      if (read > 0) SpinLoop(kAcknowledgeSpin);
      if (MpuReadByte() == kMpuAcknowledge) return kMpuAcknowledge;
    }
    // An interface already in UART mode takes a reset without acknowledging it.
    if (c == kMpuReset) return kMpuAcknowledge;
  }
  return -1;
}

void MpuDrain() {
  for (int i = 0; i < kMaxReadsPerDrain && MpuReadByte() != -1; ++i) {}
}

}  // namespace qlt
