// Where the virtual PC's mixed sound goes: the host's audio device (SDL), a WAV file, memory (for
// tests) or nowhere. 48 kHz stereo 16-bit throughout.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pc {

class AudioOut {
 public:
  // Fills `frames` frames (interleaved stereo) on the audio thread.
  using Render = std::function<void(int16_t* out, int frames)>;

  virtual ~AudioOut() = default;
  // True when the output asks for sound itself from an audio thread (the device with the real
  // clock); otherwise the machine pushes what it renders in machine time.
  virtual bool pulls() const { return false; }
  // Pulling outputs: starts calling `render`. It must never run program logic.
  virtual void Start(Render render) {}
  // Pushing outputs: takes the next frames.
  virtual void Push(const int16_t* samples, int64_t frames) = 0;
};

// The host's audio device. Pull: SDL's callback renders. Push: frames rendered in machine time
// are queued, and dropped while more than a quarter of a second waits (the virtual clock may run
// ahead of real time). No device: one line on stderr and nullptr, the machine plays silently.
std::unique_ptr<AudioOut> OpenAudioDevice(bool pull, const std::string& program_name);

// A WAV file; it is valid at any moment and complete when the output closes. A file that cannot
// be written: one line on stderr and nullptr.
std::unique_ptr<AudioOut> OpenWavFile(const std::string& path, const std::string& program_name);

// Keeps every frame, for tests.
class MemoryAudioOut : public AudioOut {
 public:
  void Push(const int16_t* samples, int64_t frames) override {
    samples_.insert(samples_.end(), samples, samples + frames * 2);
  }
  const std::vector<int16_t>& samples() const { return samples_; }

 private:
  std::vector<int16_t> samples_;
};

}  // namespace pc
