// The virtual PC's General MIDI synthesizer: FluidSynth playing a soundfont, rendered block by
// block by our mixer (never by FluidSynth's own audio drivers). Without a soundfont it says so in
// one line and stays silent.
//
// FluidSynth starts a note only at the start of one of its 64-frame blocks (1.3 ms). For notes
// placed at their own frame (the audio callback's rendering) the synthesizer runs several
// FluidSynth instances on one loaded soundfont, their blocks a fraction of a block apart, and
// gives each note to the instance whose next block starts soonest: with four, every note starts
// within 16 frames (0.33 ms) after its frame. A note stays with its instance until its note-off;
// every other message goes to all of them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/mixer.h"

namespace pc {

// Where General MIDI soundfonts are installed.
const std::vector<std::string>& StandardSoundfontFolders();
// The names looked for first, in this order: the system's own General MIDI soundfont
// (default-GM.sf2, else default-GM.sf3: the distribution points it to the best one installed),
// then TimGM6mb and FluidR3_GM.
const std::vector<std::string>& PreferredSoundfontNames();
// The soundfont to load: the setting when it is given (even if the file is missing), else the
// first of the names found in one of the folders, else the first soundfont of the first folder
// that has one. Empty when there is none.
std::string FindSoundfont(const std::string& setting, const std::vector<std::string>& folders);

struct GmSynthOptions {
  // Load the soundfont on a thread of its own: the program goes on at once, and the notes that
  // come before it is loaded are not played (the channels' settings are kept for it).
  bool load_in_background = false;
  int instances = 1;
};

class GmSynth : public SoundSource {
 public:
  // Level against the FM chip: at FluidSynth's default gain of 0.2 a General MIDI note sounds
  // about 10 dB below the same note on an FM voice; 0.6 brings them level.
  static constexpr double kGain = 0.6;
  // Instances for notes placed at their own frame (see above).
  static constexpr int kPlacedInstances = 4;

  using Options = GmSynthOptions;

  // Finds the soundfont (see FindSoundfont) and loads it. Problems are one line on stderr,
  // prefixed with the program name; FluidSynth's own log reaches stderr only for errors.
  GmSynth(const std::string& soundfont_setting, const std::string& program_name,
          const std::vector<std::string>& folders = StandardSoundfontFolders(),
          Options options = {});
  ~GmSynth() override;
  GmSynth(const GmSynth&) = delete;
  GmSynth& operator=(const GmSynth&) = delete;

  // The soundfont is loaded: notes sound.
  bool sounding() const { return ready_.load(std::memory_order_acquire); }
  // Returns once a background load has ended, however it ended.
  void WaitForLoad();
  const std::string& soundfont() const { return soundfont_; }

  // The sound side (the thread that renders). One whole MIDI message: channel messages, system
  // exclusive, system reset.
  void Play(const uint8_t* message, size_t count);
  // All Notes Off and Reset All Controllers on all 16 channels.
  void Silence();

  void MixInto(int32_t* mix, int frames) override;
  void Apply(const SoundEvent& event) override;
  bool idle() const override;

 private:
  struct Impl;

  void Load(const std::string& program_name);
  // The sound side's first look at a finished background load: plays what was kept for it.
  bool Ready();

  std::string soundfont_;
  Options options_;
  std::thread loader_;
  std::atomic<bool> ready_ = false;
  std::atomic<bool> loaded_ = true;  // no load goes on (it ended, or there is none)
  std::unique_ptr<Impl> impl_;       // set before ready_
  // The sound side's own.
  bool replayed_ = false;
  std::vector<std::vector<uint8_t>> kept_;  // settings that came before the load ended
  std::vector<uint8_t> sysex_;              // the pieces of a long system-exclusive message
};

}  // namespace pc
