// The Sound Blaster's FM chip, an OPL2, on the I/O ports: index and data at base + 0/+1,
// base + 8/+9 and 0x388/0x389 (one chip behind all three pairs); reading an index port gives the
// status with the two timers' flags. The sound comes from the Nuked OPL3 emulator. Every voice
// key-on and key-off is traced ("fm on 0 261.7", "fm off 0") and each key-on reported as a note.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/io_bus.h"
#include "platform/mixer.h"

class CNemuopl;

namespace pc {

class MachineClock;
class Trace;

class OplChip : public IoDevice, public SoundSource {
 public:
  static constexpr uint16_t kAdlibPort = 0x388;

  struct Wiring {
    bool sound_blaster = true;  // answers at the card's base ports too, not only at 0x388
    uint16_t sb_base = 0x220;
    bool synthesize = true;  // false: registers, timers and trace only (no audio output)
    std::function<void(const SoundEvent&)> post;  // hands a register write to the sound side
    std::function<void(int note)> note_started;
  };

  OplChip(const MachineClock& clock, Trace& trace, Wiring wiring);
  ~OplChip() override;

  bool Claims(uint16_t port) const override;
  uint8_t Read(uint16_t port) override;
  void Write(uint16_t port, uint8_t value) override;
  void MixInto(int32_t* mix, int frames) override;
  void Apply(const SoundEvent& event) override;
  bool idle() const override { return emulator_ == nullptr || dormant_; }

  // The last value written to a register.
  uint8_t reg(uint8_t index) const { return regs_[index]; }

 private:
  struct Timer {
    int tick_us = 80;
    uint8_t preset = 0;
    bool running = false;
    bool masked = false;
    bool flag = false;
    int64_t start_us = 0;
    int64_t period_us = 0;
    int64_t periods_seen = 0;
  };

  bool IsIndexPort(uint16_t port) const;
  void WriteRegister(uint8_t index, uint8_t value);
  void WriteTimerControl(uint8_t value);
  void UpdateTimers();
  void TrackKey(int voice, uint8_t old_value, uint8_t value);

  const MachineClock& clock_;
  Trace& trace_;
  Wiring wiring_;
  uint8_t index_ = 0;
  uint8_t regs_[256] = {};
  Timer timers_[2];
  std::atomic<int> keys_down_ = 0;  // read by the sound side's idle check

  // The sound side: the emulator and its idle state.
  std::unique_ptr<CNemuopl> emulator_;
  bool dormant_ = true;
  int idle_frames_ = 0;
  int16_t block_[kAudioBlockFrames * kAudioChannels] = {};
};

}  // namespace pc
