// The PC speaker: timer channel 2 drives the tone, port 0x61 gates it to the speaker.
#include "sound/speaker.h"

#include <cstdint>

#include "platform/dos.h"
#include "platform/io_bus.h"

namespace qlt {
namespace {

constexpr uint16_t kTimerChannel2 = 0x42;
constexpr uint16_t kTimerControl = 0x43;
constexpr uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3
constexpr uint16_t kSpeakerGate = 0x61;
constexpr uint8_t kGateBits = 0x03;  // bit 0: timer gate, bit 1: speaker data
constexpr int32_t kTimerClock_hz = 1193181;
constexpr int32_t kTick_hz = 300;
constexpr int kToneTime_ms = 10;
constexpr int kSilenceTime_ms = 5;

}  // namespace

void SpeakerToneOn(int32_t frequency_hz) {
  if (frequency_hz <= 0) return;
  const auto divisor = static_cast<uint16_t>(kTimerClock_hz / frequency_hz);
  pc::PortOut(kTimerControl, kChannel2SquareWave);
  pc::PortOut(kTimerChannel2, static_cast<uint8_t>(divisor & 0xFF));
  pc::PortOut(kTimerChannel2, static_cast<uint8_t>(divisor >> 8));
  pc::PortOut(kSpeakerGate, static_cast<uint8_t>(pc::PortIn(kSpeakerGate) | kGateBits));
}

void SpeakerToneOff() {
  pc::PortOut(kSpeakerGate, static_cast<uint8_t>(pc::PortIn(kSpeakerGate) & ~kGateBits));
}

void SpeakerTick() {
  SpeakerToneOn(kTick_hz);
  dos::Delay(kToneTime_ms);
  SpeakerToneOff();
  dos::Delay(kSilenceTime_ms);
}

}  // namespace qlt
