// Where the virtual PC's mixed sound goes: the host's audio device (SDL), a WAV file, memory (for
// tests) or nowhere. 48 kHz stereo 16-bit throughout.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace pc {

class AudioOut {
 public:
  // What a pulling output plays. Its calls come from the output's own threads, one at a time
  // (the audio callback while a stream plays, the output's device thread while none does); they
  // must never run program logic.
  class Source {
   public:
    virtual ~Source() = default;
    // A stream begins; its first Fill comes next.
    virtual void StreamStarts() = 0;
    // Fills `frames` frames (interleaved stereo). False when everything is silent and nothing is
    // due: the output may stop until Resume.
    virtual bool Fill(int16_t* out, int frames) = 0;
    // Some change waits to be played.
    virtual bool Due() = 0;
    // No stream can be opened: what is due is taken without a sound.
    virtual void Discard() = 0;
  };

  virtual ~AudioOut() = default;
  // True when the output asks for sound itself from an audio thread (the device with the real
  // clock); otherwise the machine pushes what it renders in machine time.
  virtual bool pulls() const { return false; }
  // Pulling outputs: starts playing `source`.
  virtual void Start(Source* source) {}
  // Pulling outputs: something is due; an output stopped for silence opens a stream again.
  virtual void Resume() {}
  // Pulling outputs: a stream is open; streams opened so far.
  virtual bool playing() const { return false; }
  virtual int streams_started() const { return 0; }
  // Pushing outputs: takes the next frames.
  virtual void Push(const int16_t* samples, int64_t frames) = 0;
};

// The host's audio device (SDL), 256-frame buffers. Pull: SDL's callback renders; after a second
// in which the source was silent the stream is closed (neither the program nor the sound server
// wakes for it), and the next Resume opens it again, on a thread of the device's own, so that the
// program never waits for the sound server. Push: frames rendered in machine time are queued,
// and dropped while more than a quarter of a second waits (the virtual clock may run ahead of
// real time). No device: one line on stderr and nullptr, the machine plays silently.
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
