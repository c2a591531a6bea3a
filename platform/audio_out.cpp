// The audio outputs: the SDL device (callback or queue), the WAV writer.
#include "platform/audio_out.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstring>

#include "platform/mixer.h"

namespace pc {
namespace {

// ALSA reports a missing sound card in a dozen lines of its own; our one line says it all.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

class SdlAudioOut : public AudioOut {
 public:
  // Opens the device; device() is 0 when there is none, and error() says why.
  explicit SdlAudioOut(bool pull) : pull_(pull) {
    snd_lib_error_set_handler(QuietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
    } else {
      subsystem_ = true;
      SDL_AudioSpec want{};
      SDL_AudioSpec have{};
      want.freq = kAudioRate_hz;
      want.format = AUDIO_S16SYS;
      want.channels = kAudioChannels;
      want.samples = kAudioBlockFrames;
      want.callback = pull ? &SdlAudioOut::Callback : nullptr;
      want.userdata = this;
      // No format changes allowed: SDL converts for a device that wants another rate.
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (device_ == 0) error_ = SDL_GetError();
    }
    snd_lib_error_set_handler(nullptr);
    if (device_ != 0 && !pull_) SDL_PauseAudioDevice(device_, 0);  // plays what is queued
  }
  ~SdlAudioOut() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // returns after the callback's last run
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SDL_AudioDeviceID device() const { return device_; }
  const std::string& error() const { return error_; }
  bool pulls() const override { return pull_; }

  void Start(Render render) override {
    if (!pull_) return;
    SDL_LockAudioDevice(device_);
    render_ = std::move(render);
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
  }

  void Push(const int16_t* samples, int64_t frames) override {
    constexpr Uint32 kQueueLimit_bytes = kAudioRate_hz / 4 * kAudioChannels * sizeof(int16_t);
    if (pull_ || frames <= 0 || SDL_GetQueuedAudioSize(device_) > kQueueLimit_bytes) return;
    SDL_QueueAudio(device_, samples, Uint32(frames * kAudioChannels * sizeof(int16_t)));
  }

 private:
  static void Callback(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<SdlAudioOut*>(self);
    const int frames = bytes / int(kAudioChannels * sizeof(int16_t));
    if (out->render_) {
      out->render_(reinterpret_cast<int16_t*>(stream), frames);
    } else {
      SDL_memset(stream, 0, size_t(bytes));
    }
  }

  bool pull_;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::string error_;
  Render render_;
};

void PutLe(std::FILE* file, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(int((value >> (8 * i)) & 0xFF), file);
}

// A write that fails (a full disk) is said once on standard error; the sound stops there and the
// run goes on.
class WavAudioOut : public AudioOut {
 public:
  WavAudioOut(std::FILE* file, std::string path, std::string program_name)
      : file_(file), path_(std::move(path)), program_name_(std::move(program_name)) {
    WriteHeader();
  }
  ~WavAudioOut() override {
    if (file_ == nullptr) return;
    WriteHeader();
    if (std::fclose(file_) != 0 && !failed_) Fail();
  }

  void Push(const int16_t* samples, int64_t frames) override {
    if (failed_) return;
    bytes_.resize(size_t(frames * kAudioChannels * 2));
    for (size_t i = 0; i < bytes_.size() / 2; ++i) {
      bytes_[2 * i] = uint8_t(uint16_t(samples[i]) & 0xFF);
      bytes_[2 * i + 1] = uint8_t(uint16_t(samples[i]) >> 8);
    }
    if (std::fwrite(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size()) {
      Fail();
      return;
    }
    frames_ += frames;
    // Keep the sizes in the header current about once a second, so that a run that is killed
    // still leaves a playable file.
    if (frames_ - frames_at_header_ >= kAudioRate_hz) WriteHeader();
  }

 private:
  void Fail() {
    failed_ = true;
    std::fprintf(stderr, "%s: cannot write the sound file %s (%s); the sound file stops here\n",
                 program_name_.c_str(), path_.c_str(), std::strerror(errno));
  }

  void WriteHeader() {
    if (failed_) return;
    const uint32_t data_bytes = uint32_t(frames_ * kAudioChannels * 2);
    const long end = std::ftell(file_);
    std::fseek(file_, 0, SEEK_SET);
    std::fputs("RIFF", file_);
    PutLe(file_, 36 + data_bytes, 4);
    std::fputs("WAVEfmt ", file_);
    PutLe(file_, 16, 4);
    PutLe(file_, 1, 2);  // PCM
    PutLe(file_, kAudioChannels, 2);
    PutLe(file_, kAudioRate_hz, 4);
    PutLe(file_, kAudioRate_hz * kAudioChannels * 2, 4);
    PutLe(file_, kAudioChannels * 2, 2);
    PutLe(file_, 16, 2);
    std::fputs("data", file_);
    PutLe(file_, data_bytes, 4);
    if (end > 44) std::fseek(file_, end, SEEK_SET);
    if (std::fflush(file_) != 0 || std::ferror(file_)) Fail();
    frames_at_header_ = frames_;
  }

  std::FILE* file_;
  std::string path_;
  std::string program_name_;
  bool failed_ = false;
  std::vector<uint8_t> bytes_;  // little-endian samples
  int64_t frames_ = 0;
  int64_t frames_at_header_ = 0;
};

}  // namespace

std::unique_ptr<AudioOut> OpenAudioDevice(bool pull, const std::string& program_name) {
  auto out = std::make_unique<SdlAudioOut>(pull);
  if (out->device() == 0) {
    std::fprintf(stderr, "%s: no audio device (%s); the sound is off\n", program_name.c_str(),
                 out->error().c_str());
    return nullptr;
  }
  return out;
}

std::unique_ptr<AudioOut> OpenWavFile(const std::string& path, const std::string& program_name) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "%s: cannot write the sound file %s; the sound is off\n",
                 program_name.c_str(), path.c_str());
    return nullptr;
  }
  return std::make_unique<WavAudioOut>(file, path, program_name);
}

}  // namespace pc
