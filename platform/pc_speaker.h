// The PC speaker: timer channel 2 (mode byte at 0x43, divisor at 0x42) gives a square wave of
// 1193181 / divisor Hz that reaches the speaker while bits 0 (gate) and 1 (data) of port 0x61 are
// set. Traced as "speaker on <Hz>" and "speaker off"; each tone reported as its nearest note.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/io_bus.h"
#include "platform/mixer.h"

namespace pc {

class Trace;

class PcSpeaker : public IoDevice, public SoundSource {
 public:
  static constexpr double kTimerClock_hz = 1193181.0;
  static constexpr uint16_t kCounter2Port = 0x42, kModePort = 0x43, kControlPort = 0x61;
  static constexpr int32_t kAmplitude = 1200;  // about as loud as an FM voice

  struct Wiring {
    std::function<void(const SoundEvent&)> post;  // hands a tone change to the sound side
    std::function<void(int note)> note_started;
  };

  PcSpeaker(Trace& trace, Wiring wiring);

  bool Claims(uint16_t port) const override;
  uint8_t Read(uint16_t port) override;
  void Write(uint16_t port, uint8_t value) override;
  void MixInto(int32_t* mix, int frames) override;
  void Apply(const SoundEvent& event) override;
  bool idle() const override { return wave_hz_ == 0; }

  // The tone now sounding, 0 when none.
  double frequency_hz() const { return sounding_hz_; }

 private:
  enum class Access { Latch, Low, High, LowHigh };

  void WriteMode(uint8_t value);
  void WriteCounter(uint8_t value);
  uint8_t ReadCounter();
  void Update();

  Trace& trace_;
  Wiring wiring_;
  // Timer channel 2, as the program programmed it.
  Access access_ = Access::LowHigh;
  bool low_written_ = false;  // LowHigh: the low byte came, the high byte is due
  bool read_high_next_ = false;
  uint16_t divisor_ = 0;  // 0 counts as 65536
  uint16_t pending_low_ = 0;
  bool counting_ = false;  // a divisor has been loaded since the mode byte
  uint8_t port61_ = 0;
  double sounding_hz_ = 0;

  // The sound side: the wave.
  double wave_hz_ = 0;
  double phase_ = 0;  // in cycles, 0 .. 1; high during the first half
};

}  // namespace pc
