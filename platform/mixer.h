// The virtual PC's mixer: every sound device is a SoundSource that adds its output to a block of
// 48 kHz stereo frames; the mixer sums them and clips to 16-bit samples for the output. A source's
// sound side is touched by one thread only, the one that renders (see sound_system.h): the
// program's changes reach it as SoundEvents.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

constexpr int kAudioRate_hz = 48000;
constexpr int kAudioChannels = 2;
// Frames in one audio buffer: 5.3 ms at 48 kHz, the latency bound of a note.
constexpr int kAudioBlockFrames = 256;

// Frames of output at a machine time.
constexpr int64_t FramesAt(int64_t machine_us) { return machine_us * kAudioRate_hz / 1000000; }

struct SoundEvent;

class SoundSource {
 public:
  virtual ~SoundSource() = default;
  // Adds the device's next `frames` frames (interleaved left, right) to `mix`; frames is at most
  // kAudioBlockFrames.
  virtual void MixInto(int32_t* mix, int frames) = 0;
  // A change the program made, applied between the frames mixed so far and the next ones.
  virtual void Apply(const SoundEvent& event) = 0;
  // Renders nothing now, and will not until its next event.
  virtual bool idle() const = 0;
};

class Mixer {
 public:
  // Sources are added while nothing renders yet and stay until the mixer goes.
  void Add(SoundSource* source) { sources_.push_back(source); }

  // Renders `frames` frames of every source into `out` (interleaved stereo).
  void Render(int16_t* out, int64_t frames);
  // Every source is idle.
  bool idle() const;

 private:
  std::vector<SoundSource*> sources_;
  int32_t mix_[kAudioBlockFrames * kAudioChannels] = {};
};

}  // namespace pc
