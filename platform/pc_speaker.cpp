// The emulated speaker: the timer's channel 2 and the gate bits, and a band-limited square wave.
#include "platform/pc_speaker.h"

#include <cmath>
#include <cstdio>

#include "platform/opl_registers.h"
#include "platform/sound_event.h"
#include "platform/trace.h"

namespace pc {
namespace {

// A higher tone is above hearing: the speaker cone moves, nothing is heard.
constexpr double kHighestTone_hz = 20000;

// The integral of the square wave (+1 for the first half cycle, -1 for the second) from 0 to x
// cycles: box-filtering the wave over each output sample keeps its aliases low.
double SquareIntegral(double x) {
  const double r = x - std::floor(x);
  return r < 0.5 ? r : 1.0 - r;
}

}  // namespace

PcSpeaker::PcSpeaker(Trace& trace, Wiring wiring) : trace_(trace), wiring_(std::move(wiring)) {}

bool PcSpeaker::Claims(uint16_t port) const {
  return port == kCounter2Port || port == kModePort || port == kControlPort;
}

uint8_t PcSpeaker::Read(uint16_t port) {
  if (port == kControlPort) return port61_;
  if (port == kCounter2Port) return ReadCounter();
  return 0xFF;  // the mode register cannot be read
}

void PcSpeaker::Write(uint16_t port, uint8_t value) {
  if (port == kModePort) {
    WriteMode(value);
  } else if (port == kCounter2Port) {
    WriteCounter(value);
  } else {
    port61_ = value;
  }
  Update();
}

void PcSpeaker::WriteMode(uint8_t value) {
  if ((value >> 6) != 2) return;  // channels 0 and 1 and read-back are not the speaker's
  const Access access = Access((value >> 4) & 3);
  read_high_next_ = false;
  if (access == Access::Latch) return;  // the count is read back as loaded
  access_ = access;
  low_written_ = false;
  counting_ = false;  // a new mode stops the output until a divisor is loaded
}

void PcSpeaker::WriteCounter(uint8_t value) {
  switch (access_) {
    case Access::Low:
      divisor_ = value;
      counting_ = true;
      break;
    case Access::High:
      divisor_ = uint16_t(value << 8);
      counting_ = true;
      break;
    case Access::LowHigh:
    case Access::Latch:
      if (!low_written_) {
        pending_low_ = value;
        low_written_ = true;
      } else {
        divisor_ = uint16_t(pending_low_ | (value << 8));
        low_written_ = false;
        counting_ = true;
      }
      break;
  }
}

uint8_t PcSpeaker::ReadCounter() {
  switch (access_) {
    case Access::Low: return uint8_t(divisor_ & 0xFF);
    case Access::High: return uint8_t(divisor_ >> 8);
    default: break;
  }
  const uint8_t byte = read_high_next_ ? uint8_t(divisor_ >> 8) : uint8_t(divisor_ & 0xFF);
  read_high_next_ = !read_high_next_;
  return byte;
}

void PcSpeaker::Update() {
  const bool on = counting_ && (port61_ & 3) == 3;
  const double hz = on ? kTimerClock_hz / (divisor_ == 0 ? 65536 : divisor_) : 0;
  if (hz == sounding_hz_) return;
  if (wiring_.post) wiring_.post(SoundEvent::Tone(this, hz <= kHighestTone_hz ? hz : 0));
  sounding_hz_ = hz;
  if (hz == 0) {
    trace_.Event("speaker", "off");
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "on %.1f", hz);
  trace_.Event("speaker", text);
  if (const int note = opl::NearestNote(hz); note >= 0 && wiring_.note_started) {
    wiring_.note_started(note);
  }
}

void PcSpeaker::Apply(const SoundEvent& event) {
  if (event.kind != SoundEvent::Kind::kSpeakerTone) return;
  if (wave_hz_ == 0) phase_ = 0;  // the counter starts anew when the gate opens
  wave_hz_ = event.tone_hz();
}

void PcSpeaker::MixInto(int32_t* mix, int frames) {
  if (wave_hz_ == 0) return;
  const double step = wave_hz_ / kAudioRate_hz;
  for (int i = 0; i < frames; ++i) {
    const double next = phase_ + step;
    const double level = (SquareIntegral(next) - SquareIntegral(phase_)) / step;
    phase_ = next - std::floor(next);
    const int32_t sample = int32_t(std::lround(level * kAmplitude));
    mix[2 * i] += sample;
    mix[2 * i + 1] += sample;
  }
}

}  // namespace pc
