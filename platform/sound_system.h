// All of the virtual PC's sound: the FM chip and the speaker on the I/O bus, the General MIDI
// synthesizer behind the MIDI interfaces' output jacks, the mixer and the output. With the real
// clock and the host's audio device, the audio callback renders; otherwise sound is rendered in
// machine time (every device event and every machine yield first renders up to now), so the WAV
// of a scripted run is exact and repeats.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_out.h"
#include "platform/machine_config.h"
#include "platform/mixer.h"

namespace pc {

class GmSynth;
class IoBus;
class MachineClock;
class Memory;
class MidiOutputJack;
class Mpu401;
class OplChip;
class PcSpeaker;
class SbDsp;
class Trace;

class SoundSystem {
 public:
  struct Wiring {
    const MachineClock& clock;
    Trace& trace;
    IoBus& io;
    Memory& memory;
    Mpu401& mpu401;
    SbDsp& sb_dsp;
    std::function<void(int note)> note_started;
  };
  // Sees every mixed block (on the audio thread when the callback renders).
  using Monitor = std::function<void(const int16_t* samples, int frames)>;

  SoundSystem(const MachineConfig& config, Wiring wiring);
  // Renders up to now, silences the synthesizer and closes the output.
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // Renders every device up to the current machine time (with machine-time rendering).
  void CatchUp();
  // At the machine's yields: catches up; a program that took the MPU-401 out of UART mode reset
  // it, and the synthesizer is silenced.
  void Housekeeping();
  // All Notes Off and Reset All Controllers on the synthesizer's 16 channels.
  void Reset();

  bool audible() const { return out_ != nullptr; }
  bool renders_in_machine_time() const { return out_ != nullptr && !out_->pulls(); }
  int64_t rendered_frames() const { return rendered_frames_; }
  void SetMonitor(Monitor monitor);

  OplChip* fm_chip() { return fm_chip_.get(); }  // null without a Sound Blaster or FM driver
  PcSpeaker& speaker() { return *speaker_; }
  GmSynth* synth() { return synth_.get(); }  // null when MIDI does not go to the synth
  // AudioMode::Memory: everything rendered so far.
  const std::vector<int16_t>* captured() const;

 private:
  void Render(int16_t* out, int frames);
  void ListenToJack(MidiOutputJack& jack);

  Wiring machine_;
  Mixer mixer_;
  std::unique_ptr<GmSynth> synth_;
  std::unique_ptr<OplChip> fm_chip_;
  std::unique_ptr<PcSpeaker> speaker_;
  std::vector<std::pair<MidiOutputJack*, int>> jack_listeners_;
  MemoryAudioOut* memory_out_ = nullptr;
  std::unique_ptr<AudioOut> out_;
  std::vector<int16_t> chunk_;
  int64_t rendered_frames_ = 0;
  bool mpu_was_uart_ = false;
  std::mutex monitor_mutex_;
  Monitor monitor_;
};

}  // namespace pc
