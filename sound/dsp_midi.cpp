// The DSP MIDI byte operations: each write announces itself with the polled-write command, a read
// sends the polled-read command only when the DSP was last told something else.
#include "sound/dsp_midi.h"

#include "core/clock.h"
#include "core/global_settings.h"
#include "platform/io_bus.h"
#include "sound/midi_input.h"
#include "sound/mpu_port.h"

namespace qlt {

int16_t sbBasePort = kDefaultSbBasePort;

namespace {

constexpr int kStatusReads = 16;
constexpr uint8_t kBusyOrReady =
    0x80;  // write port: set while busy; read status: set when a byte waits
constexpr uint16_t kReadDataOffset = 0x0A;
constexpr uint16_t kWriteOffset = 0x0C;
constexpr uint16_t kReadStatusOffset = 0x0E;

uint16_t Port(uint16_t offset) { return static_cast<uint16_t>(sbBasePort + offset); }

void Write(uint16_t offset, int16_t value) {
  pc::PortOut(Port(offset), static_cast<uint8_t>(value));
  PortWait();
}

// Up to 16 reads of the port until bit 7 has the wanted state.
bool WaitForBit7(uint16_t offset, bool set) {
  for (int i = 0; i < kStatusReads; ++i) {
    const uint8_t status = pc::PortIn(Port(offset));
    PortWait();
    if (((status & kBusyOrReady) != 0) == set) return true;
  }
  return false;
}

}  // namespace

int16_t DspMidiWrite(int16_t b) {
  Write(kWriteOffset, kDspMidiWritePolled);
  globalSettings.dspMidiDirection = kDspMidiWritePolled;
  if (!WaitForBit7(kWriteOffset, false)) return -1;
  Write(kWriteOffset, b);
  return b;
}

int16_t DspMidiRead() {
  if (globalSettings.dspMidiDirection != kDspMidiReadPolled) {
    Write(kWriteOffset, kDspMidiReadPolled);
    globalSettings.dspMidiDirection = kDspMidiReadPolled;
  }
  if (!WaitForBit7(kReadStatusOffset, true)) return -1;
  const uint8_t byte = pc::PortIn(Port(kReadDataOffset));
  PortWait();
  // A port with no DSP behind it reads 0xFF, status and data alike, as if a byte always waited.
  // 0xFF (a reset, which the parser drops anyway) counts as no byte, so a drain ends at once
  // instead of after thousands of reads, each followed by the port wait.
  if (byte == 0xFF) return -1;
  return byte;
}

void DspMidiResetInput() {
  for (int i = 0; i < kMaxReadsPerDrain && DspMidiRead() != -1; ++i) {}
  ClearDspMidiBuffer();
}

}  // namespace qlt
