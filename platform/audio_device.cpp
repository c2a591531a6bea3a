// The host's audio device through SDL: a callback that renders (real clock), or a queue of frames
// rendered in machine time. A pulling device opens and closes its stream on a thread of its own:
// SDL's open talks to the sound server, and its close waits for SDL's audio thread to end.
#include <SDL.h>
#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdio>
#include <semaphore>
#include <thread>

#include "platform/audio_out.h"
#include "platform/mixer.h"

namespace pc {
namespace {

// ALSA reports a missing sound card in a dozen lines of its own; our one line says it all.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The stream's buffer: 256 frames, 5.3 ms. Each change is placed a buffer after it was made (see
// frame_clock.h), so the buffer is the latency that exact timing costs, and the sound server
// plays silence when the next one is late. Through a sound server on the loaded build machine:
// 256 frames gave 12.3 ms from note-on to sound; 192 frames 9.5 ms and 128 frames 6.6 ms, but
// with several times the dropouts.
constexpr int kBufferFrames = 256;
// A stream that could not be opened again is tried once a second at most, as changes come.
constexpr auto kRetryAfter = std::chrono::seconds(1);

class SdlAudioOut : public AudioOut {
 public:
  // Opens the device (paused); device() is 0 when there is none, and error() says why.
  SdlAudioOut(bool pull, std::string program_name)
      : pull_(pull), program_name_(std::move(program_name)) {
    snd_lib_error_set_handler(QuietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
    } else {
      subsystem_ = true;
      if (!OpenStream()) error_ = SDL_GetError();
    }
    snd_lib_error_set_handler(nullptr);
    if (device_ != 0 && !pull_) SDL_PauseAudioDevice(device_, 0);  // plays what is queued
  }
  ~SdlAudioOut() override {
    if (keeper_.joinable()) {
      quit_.store(true);
      wake_.release();
      keeper_.join();
    }
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // returns after the callback's last run
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SDL_AudioDeviceID device() const { return device_; }
  const std::string& error() const { return error_; }
  bool pulls() const override { return pull_; }
  bool playing() const override { return playing_.load(); }
  int streams_started() const override { return streams_.load(); }

  void Start(Source* source) override {
    if (!pull_ || source_ != nullptr) return;
    // The stream is paused: no callback runs yet.
    source_ = source;
    Play();
    keeper_ = std::thread([this] { Keep(); });
  }

  void Resume() override {
    // Sequentially consistent, against the device thread marking the stream closed and then
    // looking for changes due (the change is in the source's queue before this).
    if (!playing_.load(std::memory_order_seq_cst)) wake_.release();
  }

  void Push(const int16_t* samples, int64_t frames) override {
    constexpr Uint32 kQueueLimit_bytes = kAudioRate_hz / 4 * kAudioChannels * sizeof(int16_t);
    if (pull_ || frames <= 0 || SDL_GetQueuedAudioSize(device_) > kQueueLimit_bytes) return;
    SDL_QueueAudio(device_, samples, Uint32(frames * kAudioChannels * sizeof(int16_t)));
  }

 private:
  bool OpenStream() {
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = kAudioRate_hz;
    want.format = AUDIO_S16SYS;
    want.channels = kAudioChannels;
    want.samples = kBufferFrames;
    want.callback = pull_ ? &SdlAudioOut::Callback : nullptr;
    want.userdata = this;
    // No format changes allowed: SDL converts for a device that wants another rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    return device_ != 0;
  }

  // The stream is open and paused: it starts.
  void Play() {
    source_->StreamStarts();
    streams_.fetch_add(1);
    playing_.store(true, std::memory_order_seq_cst);
    SDL_PauseAudioDevice(device_, 0);
  }

  static void Callback(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<SdlAudioOut*>(self);
    const int frames = bytes / int(kAudioChannels * sizeof(int16_t));
    if (out->source_ == nullptr || out->stop_.load(std::memory_order_acquire)) {
      SDL_memset(stream, 0, size_t(bytes));
      return;
    }
    if (!out->source_->Fill(reinterpret_cast<int16_t*>(stream), frames)) {
      // Silence from here until the stream closes: a change that comes meanwhile stays queued
      // and opens the next stream.
      out->stop_.store(true, std::memory_order_release);
      out->wake_.release();
    }
  }

  // The device thread: closes the stream the callback found silent, opens one for changes due.
  void Keep() {
    for (;;) {
      wake_.acquire();
      if (quit_.load()) return;
      if (stop_.load(std::memory_order_acquire) && device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        playing_.store(false, std::memory_order_seq_cst);
        stop_.store(false, std::memory_order_relaxed);
      }
      if (device_ != 0 || !source_->Due()) continue;
      const auto now = std::chrono::steady_clock::now();
      if (failed_ && now - last_try_ < kRetryAfter) {
        source_->Discard();
        continue;
      }
      last_try_ = now;
      if (OpenStream()) {
        failed_ = false;
        Play();
        continue;
      }
      if (!failed_) {
        std::fprintf(stderr,
                     "%s: the audio device cannot be opened again (%s); the sound is off "
                     "until it can\n",
                     program_name_.c_str(), SDL_GetError());
      }
      failed_ = true;
      source_->Discard();
    }
  }

  bool pull_;
  std::string program_name_;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;  // after Start, the device thread's
  std::string error_;
  Source* source_ = nullptr;
  std::atomic<bool> playing_ = false;  // a stream is open (or opening) and renders
  std::atomic<bool> stop_ = false;     // the callback found a second of silence
  std::atomic<bool> quit_ = false;
  std::counting_semaphore<> wake_{0};
  std::thread keeper_;
  std::atomic<int> streams_ = 0;
  bool failed_ = false;
  std::chrono::steady_clock::time_point last_try_;
};

}  // namespace

std::unique_ptr<AudioOut> OpenAudioDevice(bool pull, const std::string& program_name) {
  auto out = std::make_unique<SdlAudioOut>(pull, program_name);
  if (out->device() == 0) {
    std::fprintf(stderr, "%s: no audio device (%s); the sound is off\n", program_name.c_str(),
                 out->error().c_str());
    return nullptr;
  }
  return out;
}

}  // namespace pc
