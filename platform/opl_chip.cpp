// The emulated FM chip: register file, timers, key tracking, and the emulator's sound.
#include "platform/opl_chip.h"

#include <adplug/nemuopl.h>

#include <cstdio>
#include <cstdlib>

#include "platform/machine_clock.h"
#include "platform/opl_registers.h"
#include "platform/sound_event.h"
#include "platform/trace.h"

namespace pc {
namespace {

constexpr uint8_t kStatusIrq = 0x80, kStatusTimer1 = 0x40, kStatusTimer2 = 0x20;
// The low status bits of an OPL2 read as 110 (an OPL3 reads 000 there).
constexpr uint8_t kStatusOpl2 = 0x06;
constexpr uint8_t kControlIrqReset = 0x80, kControlMask1 = 0x40, kControlMask2 = 0x20,
                  kControlStart2 = 0x02, kControlStart1 = 0x01;
// A second of silence with every key up puts the emulator to sleep until the next write. An idle
// chip still gives a small offset (a step or so per voice), below this level.
constexpr int kDormantAfter_frames = kAudioRate_hz;
constexpr int kSilence = 16;

}  // namespace

OplChip::OplChip(const MachineClock& clock, Trace& trace, Wiring wiring)
    : clock_(clock), trace_(trace), wiring_(std::move(wiring)) {
  timers_[0].tick_us = 80;
  timers_[1].tick_us = 320;
  if (wiring_.synthesize) emulator_ = std::make_unique<CNemuopl>(kAudioRate_hz);
}

OplChip::~OplChip() = default;

bool OplChip::Claims(uint16_t port) const {
  if (port == kAdlibPort || port == kAdlibPort + 1) return true;
  if (!wiring_.sound_blaster) return false;
  const int offset = port - wiring_.sb_base;
  return offset == 0 || offset == 1 || offset == 8 || offset == 9;
}

bool OplChip::IsIndexPort(uint16_t port) const { return (port & 1) == 0; }

uint8_t OplChip::Read(uint16_t port) {
  if (!IsIndexPort(port)) return 0xFF;  // the data port is write-only
  UpdateTimers();
  uint8_t status = kStatusOpl2;
  if (timers_[0].flag) status |= kStatusTimer1;
  if (timers_[1].flag) status |= kStatusTimer2;
  if (timers_[0].flag || timers_[1].flag) status |= kStatusIrq;
  return status;
}

void OplChip::Write(uint16_t port, uint8_t value) {
  if (IsIndexPort(port)) {
    index_ = value;
  } else {
    WriteRegister(index_, value);
  }
}

void OplChip::WriteRegister(uint8_t index, uint8_t value) {
  switch (index) {
    case opl::kRegTimer1:
    case opl::kRegTimer2:
      UpdateTimers();
      timers_[index - opl::kRegTimer1].preset = value;
      regs_[index] = value;
      return;
    case opl::kRegTimerControl: WriteTimerControl(value); return;
    default: break;
  }
  const uint8_t old_value = regs_[index];
  regs_[index] = value;
  if (index >= opl::kRegKeyBlock && index < opl::kRegKeyBlock + opl::kVoices) {
    TrackKey(index - opl::kRegKeyBlock, old_value, value);
  }
  if (emulator_ == nullptr || !wiring_.post) return;
  const uint8_t bytes[] = {index, value};
  wiring_.post(SoundEvent::Bytes(this, SoundEvent::Kind::kFmRegister, bytes, 2));
}

void OplChip::Apply(const SoundEvent& event) {
  // The emulator applies a write at the sample it reaches next: the renderer has brought every
  // device up to the event's time.
  if (event.kind != SoundEvent::Kind::kFmRegister || emulator_ == nullptr) return;
  emulator_->write(event.data[0], event.data[1]);
  dormant_ = false;
  idle_frames_ = 0;
}

void OplChip::WriteTimerControl(uint8_t value) {
  UpdateTimers();
  if (value & kControlIrqReset) {
    // Clears the flags; the other bits of this write are ignored.
    timers_[0].flag = timers_[1].flag = false;
    return;
  }
  regs_[opl::kRegTimerControl] = value;
  timers_[0].masked = (value & kControlMask1) != 0;
  timers_[1].masked = (value & kControlMask2) != 0;
  const bool start[2] = {(value & kControlStart1) != 0, (value & kControlStart2) != 0};
  for (int i = 0; i < 2; ++i) {
    Timer& timer = timers_[i];
    if (start[i] && !timer.running) {
      timer.running = true;
      timer.start_us = clock_.now_us();
      timer.period_us = int64_t(256 - timer.preset) * timer.tick_us;
      timer.periods_seen = 0;
    } else if (!start[i]) {
      timer.running = false;
    }
  }
}

void OplChip::UpdateTimers() {
  const int64_t now = clock_.now_us();
  for (Timer& timer : timers_) {
    if (!timer.running) continue;
    const int64_t periods = (now - timer.start_us) / timer.period_us;
    // An overflow while the timer is masked sets nothing.
    if (periods > timer.periods_seen && !timer.masked) timer.flag = true;
    timer.periods_seen = periods;
  }
}

void OplChip::TrackKey(int voice, uint8_t old_value, uint8_t value) {
  const bool was_on = (old_value & opl::kKeyOn) != 0;
  const bool is_on = (value & opl::kKeyOn) != 0;
  if (was_on == is_on) return;
  char text[48];
  if (is_on) {
    ++keys_down_;
    const opl::Pitch pitch{regs_[opl::kRegFnumLow + voice] | ((value & 3) << 8), (value >> 2) & 7};
    const double frequency_hz = opl::FrequencyOf(pitch);
    std::snprintf(text, sizeof text, "on %d %.1f", voice, frequency_hz);
    trace_.Event("fm", text);
    if (const int note = opl::NearestNote(frequency_hz); note >= 0 && wiring_.note_started) {
      wiring_.note_started(note);
    }
  } else {
    --keys_down_;
    std::snprintf(text, sizeof text, "off %d", voice);
    trace_.Event("fm", text);
  }
}

void OplChip::MixInto(int32_t* mix, int frames) {
  if (emulator_ == nullptr || dormant_) return;
  emulator_->update(block_, frames);
  bool silent = keys_down_ == 0;
  for (int i = 0; i < frames * kAudioChannels; ++i) {
    mix[i] += block_[i];
    if (block_[i] > kSilence || block_[i] < -kSilence) silent = false;
  }
  idle_frames_ = silent ? idle_frames_ + frames : 0;
  if (idle_frames_ >= kDormantAfter_frames) dormant_ = true;
}

}  // namespace pc
