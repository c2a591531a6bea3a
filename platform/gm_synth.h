// The virtual PC's General MIDI synthesizer: FluidSynth playing a soundfont, rendered block by
// block by our mixer (never by FluidSynth's own audio drivers). Without a soundfont it says so in
// one line and stays silent.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/mixer.h"

namespace pc {

// Where General MIDI soundfonts are installed.
const std::vector<std::string>& StandardSoundfontFolders();
// The soundfont to load: the setting when it is given (even if the file is missing), else the
// first one found in the folders, Debian's TimGM6mb first. Empty when there is none.
std::string FindSoundfont(const std::string& setting, const std::vector<std::string>& folders);

class GmSynth : public SoundSource {
 public:
  // Level against the FM chip: at FluidSynth's default gain of 0.2 a General MIDI note sounds
  // about 10 dB below the same note on an FM voice; 0.6 brings them level.
  static constexpr double kGain = 0.6;

  // Loads the soundfont (see FindSoundfont). Problems are one line on stderr, prefixed with the
  // program name; FluidSynth's own log reaches stderr only for errors.
  GmSynth(const std::string& soundfont_setting, const std::string& program_name,
          const std::vector<std::string>& folders = StandardSoundfontFolders());
  ~GmSynth() override;
  GmSynth(const GmSynth&) = delete;
  GmSynth& operator=(const GmSynth&) = delete;

  // A soundfont is loaded: notes sound.
  bool sounding() const { return impl_ != nullptr; }
  const std::string& soundfont() const { return soundfont_; }

  // One whole MIDI message: channel messages, system exclusive, system reset.
  void Play(const uint8_t* message, size_t count);
  // All Notes Off and Reset All Controllers on all 16 channels.
  void Silence();

  void MixInto(int32_t* mix, int frames) override;

 private:
  struct Impl;

  std::string soundfont_;
  std::mutex mutex_;
  std::unique_ptr<Impl> impl_;
  int16_t block_[kAudioBlockFrames * kAudioChannels] = {};
};

}  // namespace pc
