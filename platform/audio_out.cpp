// The WAV writer.
#include "platform/audio_out.h"

#include <cerrno>
#include <cstring>

#include "platform/mixer.h"

namespace pc {
namespace {

// Shifting takes the low byte first whatever the host's byte order: 48000 (0xBB80) in 4 bytes is
// written 80 BB 00 00.
void PutLe(std::FILE* file, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(int((value >> (8 * i)) & 0xFF), file);
}

// A write that fails (a full disk) is said once on standard error; the sound stops there and the
// run goes on.
class WavAudioOut : public AudioOut {
 public:
  WavAudioOut(std::FILE* file, std::string path, std::string program_name)
      : file_(file), path_(std::move(path)), program_name_(std::move(program_name)) {
    // With no frames yet this lays down the 44 header bytes, so the first Push lands right behind
    // them.
    WriteHeader();
  }
  ~WavAudioOut() override {
    if (file_ == nullptr) return;
    // Brings the sizes up to the last Push; it has to come before the close, and does nothing
    // after a failure.
    WriteHeader();
    if (std::fclose(file_) != 0 && !failed_) Fail();
  }

  void Push(const int16_t* samples, int64_t frames) override {
    if (failed_) return;
    bytes_.resize(size_t(frames * kAudioChannels * 2));
    for (size_t i = 0; i < bytes_.size() / 2; ++i) {
      // The unsigned cast keeps a negative sample's bit pattern: -2 becomes 0xFFFE, stored as FE
      // FF.
      bytes_[2 * i] = uint8_t(uint16_t(samples[i]) & 0xFF);
      bytes_[2 * i + 1] = uint8_t(uint16_t(samples[i]) >> 8);
    }
    if (std::fwrite(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size()) {
      Fail();
      return;
    }
    // Reached only when fwrite took the whole block, so a short write is never counted in the
    // header.
    frames_ += frames;
    // Keep the sizes in the header current about once a second, so that a run that is killed
    // still leaves a playable file.
    if (frames_ - frames_at_header_ >= kAudioRate_hz) WriteHeader();
  }

 private:
  void Fail() {
    // From here on Push and WriteHeader return at once, which keeps the message to one.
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
    // This size leaves out the 8 bytes of the tag and itself: 48000 stereo frames are 192000 data
    // bytes, giving 192036.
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
    // Back to the end, or the next Push would overwrite samples; at 44 or less the position is
    // already right.
    if (end > 44) std::fseek(file_, end, SEEK_SET);
    // ferror catches failures of the unchecked puts above.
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

std::unique_ptr<AudioOut> OpenWavFile(const std::string& path, const std::string& program_name) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "%s: cannot write the sound file %s; the sound is off\n",
                 program_name.c_str(), path.c_str());
    return nullptr;
  }
  // The output owns the file from here and closes it in its destructor.
  return std::make_unique<WavAudioOut>(file, path, program_name);
}

}  // namespace pc
