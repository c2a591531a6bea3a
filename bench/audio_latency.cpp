// Note latency: from a note-on reaching a device to its first non-silent sample in the mixed
// output, for the synthesizer (MPU-401), the FM chip (through the kit) and the PC speaker.
// Measured twice, as the program renders: in machine time (virtual clock, exact to the sample)
// and with the real clock, where the audio callback renders (the host's device, or SDL's dummy
// device when the host has no sound card).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "bench/fm_organ.h"
#include "platform/fm_kit.h"
#include "platform/io_bus.h"
#include "platform/machine.h"
#include "platform/sound_system.h"

namespace {

using Clock = std::chrono::steady_clock;

// Above the FM chip's idle offset of a few steps.
constexpr int kAudible = 16;

struct Device {
  const char* name;
  std::function<void()> prepare;
  std::function<void()> note_on;
  std::function<void()> note_off;
};

void Mpu(std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) pc::PortOut(0x330, b);
}

void PrepareFm() { PrepareFmOrgan(); }

void UartMode() { pc::PortOut(0x331, 0x3F); }
void Organ() {
  UartMode();
  Mpu({0xC0, 19});
}
void SynthNoteOn() { Mpu({0x90, 69, 100}); }
void SynthNoteOff() { Mpu({0x80, 69, 0}); }
void SpeakerOn() {
  pc::PortOut(0x43, 0xB6);
  pc::PortOut(0x42, 0x97);
  pc::PortOut(0x42, 0x0A);
  pc::PortOut(0x61, 3);
}
void SpeakerOff() { pc::PortOut(0x61, 0); }

std::vector<Device> Devices() {
  return {
      {"synthesizer, piano (MPU-401)", UartMode, SynthNoteOn, SynthNoteOff},
      {"synthesizer, organ (MPU-401)", Organ, SynthNoteOn, SynthNoteOff},
      {"FM chip (kit)", PrepareFm, [] { fmkit::MidiMessage(0x90, 69, 100); },
       [] { fmkit::MidiMessage(0x80, 69, 0); }},
      {"PC speaker", [] {}, SpeakerOn, SpeakerOff},
  };
}

int64_t FirstAudible(const std::vector<int16_t>& samples, int64_t from_frame) {
  for (int64_t f = from_frame; f < int64_t(samples.size() / 2); ++f) {
    if (std::abs(samples[size_t(2 * f)]) > kAudible) return f;
  }
  return -1;
}

void MachineTime(const Device& device) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.audio = pc::AudioMode::Memory;
  pc::MachineScope scope(config);
  pc::Machine& machine = scope.machine();
  device.prepare();
  // Notes 1.5 s apart (every tail has died away), each at another place within the mixer's
  // blocks; the first one also loads the FM voice's instrument.
  const int kNotes = 16;
  int64_t first_note = 0, worst = 0, total = 0;
  for (int n = 0; n < kNotes; ++n) {
    const int64_t at_us = 200000 + n * 1501370;
    machine.clock().Advance(at_us - machine.clock().now_us());
    device.note_on();
    machine.Sleep(100);
    device.note_off();
    machine.Sleep(50);
    const int64_t start = pc::FramesAt(at_us);
    const int64_t latency = FirstAudible(*machine.sound().captured(), start) - start;
    if (n == 0) {
      first_note = latency;
    } else {
      worst = std::max(worst, latency);
      total += latency;
    }
  }
  std::printf("  %-30s first note %4lld, then mean %6.1f worst %4lld samples (%.2f ms)\n",
              device.name, (long long)first_note, double(total) / (kNotes - 1), (long long)worst,
              worst * 1000.0 / pc::kAudioRate_hz);
}

// The audio callback's blocks, stamped with the time the callback began.
struct Tap {
  std::mutex mutex;
  bool armed = false;
  Clock::time_point note_at;
  double latency_ms = -1;
};

void RealTime(const Device& device, const char* driver) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.clock = pc::ClockMode::Real;
  config.audio = pc::AudioMode::Device;
  pc::MachineScope scope(config);
  pc::SoundSystem& sound = scope.machine().sound();
  if (!sound.audible()) {
    std::printf("  %-30s no audio device\n", device.name);
    return;
  }
  Tap tap;
  sound.SetMonitor([&tap](const int16_t* samples, int frames) {
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(tap.mutex);
    if (!tap.armed) return;
    for (int i = 0; i < frames; ++i) {
      if (std::abs(samples[2 * i]) > kAudible) {
        tap.latency_ms = std::chrono::duration<double, std::milli>(now - tap.note_at).count() +
                         i * 1000.0 / pc::kAudioRate_hz;
        tap.armed = false;
        return;
      }
    }
  });
  device.prepare();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  double worst = 0, total = 0;
  int count = 0;
  for (int trial = 0; trial < 20; ++trial) {
    // Somewhere within a callback period.
    std::this_thread::sleep_for(std::chrono::microseconds(trial * 737 % 5333));
    {
      std::lock_guard lock(tap.mutex);
      tap.note_at = Clock::now();
      tap.latency_ms = -1;
      tap.armed = true;
    }
    device.note_on();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    device.note_off();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    std::lock_guard lock(tap.mutex);
    if (tap.latency_ms >= 0) {
      worst = std::max(worst, tap.latency_ms);
      total += tap.latency_ms;
      ++count;
    }
  }
  sound.SetMonitor({});
  std::printf("  %-30s mean %5.2f ms  worst %5.2f ms  (%d of 20 notes heard, %s)\n", device.name,
              count ? total / count : 0.0, worst, count, driver);
}

}  // namespace

int main() {
  const double block_ms = pc::kAudioBlockFrames * 1000.0 / pc::kAudioRate_hz;
  std::printf("Audio buffer: %d frames = %.2f ms at %d Hz\n\n", pc::kAudioBlockFrames, block_ms,
              pc::kAudioRate_hz);
  std::printf("Machine time (virtual clock): note-on to its first sample above %d:\n", kAudible);
  for (const Device& device : Devices()) MachineTime(device);

  // Without a sound card SDL's dummy device runs the same callback at the same pace.
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  std::string used = driver != nullptr ? driver : "default";
  {
    pc::MachineConfig probe = pc::MachineConfig::TestMachine();
    probe.clock = pc::ClockMode::Real;
    probe.audio = pc::AudioMode::Device;
    std::fflush(stdout);
    pc::MachineScope scope(probe);
    if (!scope.machine().sound().audible()) {
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      used = "SDL dummy device";
    }
  }
  std::printf(
      "\nReal clock, the audio callback renders: note-on to the callback's first sample "
      "above %d (the device's own buffer comes on top):\n",
      kAudible);
  for (const Device& device : Devices()) RealTime(device, used.c_str());
  return 0;
}
