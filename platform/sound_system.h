// All of the virtual PC's sound: the FM chip and the speaker on the I/O bus, the General MIDI
// synthesizer behind the MIDI interfaces' output jacks, the mixer and the output.
//
// Each device has a program side (its ports, registers, trace) and a sound side (the voices that
// make the sound); the program side hands every change of sound to the sound side as a
// SoundEvent. With the real clock and the host's audio device the audio callback renders: the
// events go through a lock-free queue, stamped with the time they were made, and the callback
// applies each at its own frame (FrameClock), rendering up to it first; it never waits for the
// program thread. Otherwise sound is rendered in machine time: every event and every machine
// yield first renders up to now and the event is applied at once, so the WAV of a scripted run
// is exact and repeats.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_out.h"
#include "platform/frame_clock.h"
#include "platform/machine_config.h"
#include "platform/mixer.h"
#include "platform/sound_event.h"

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
class SoundEventQueue;
class Trace;

class SoundSystem : private AudioOut::Source {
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
  // Renders up to now, silences the synthesizer (in machine time) and closes the output.
  ~SoundSystem() override;
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // Renders every device up to the current machine time (with machine-time rendering).
  void CatchUp();
  // At the machine's yields: catches up; a program that took the MPU-401 out of UART mode reset
  // it, and the synthesizer is silenced.
  void Housekeeping();
  // All Notes Off and Reset All Controllers on the synthesizer's 16 channels.
  void Reset();
  // A device's program side hands a change of its sound to its sound side.
  void Post(const SoundEvent& event);

  bool audible() const { return out_ != nullptr; }
  bool renders_in_machine_time() const { return out_ != nullptr && !out_->pulls(); }
  int64_t rendered_frames() const { return rendered_frames_; }
  // The audio callback renders: a stream is open now; streams opened so far.
  bool playing() const { return out_ != nullptr && out_->playing(); }
  int streams_started() const { return out_ != nullptr ? out_->streams_started() : 0; }
  // Only tests and benchmarks set one; the callback never waits for it to be set.
  void SetMonitor(Monitor monitor);

  OplChip* fm_chip() { return fm_chip_.get(); }  // null without a Sound Blaster or FM driver
  PcSpeaker& speaker() { return *speaker_; }
  GmSynth* synth() { return synth_.get(); }  // null when MIDI does not go to the synth
  // AudioMode::Memory: everything rendered so far.
  const std::vector<int16_t>* captured() const;

 private:
  // A second of silence closes the stream.
  static constexpr int kQuietBeforeStop_frames = kAudioRate_hz;

  void Render(int16_t* out, int frames);
  void ListenToJack(MidiOutputJack& jack);
  void PostMidi(const uint8_t* bytes, size_t count);
  void Watch(const int16_t* samples, int frames);

  // AudioOut::Source, on the output's threads.
  void StreamStarts() override;
  bool Fill(int16_t* out, int frames) override;
  bool Due() override;
  void Discard() override;

  Wiring machine_;
  std::string program_name_;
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

  // With the audio callback rendering.
  std::unique_ptr<SoundEventQueue> events_;
  bool drop_said_ = false;
  FrameClock frame_clock_;        // the callback's
  int64_t stream_frames_ = 0;     // the callback's: frames of this stream so far
  int64_t last_event_frame_ = 0;  // the callback's: events keep their order
  int quiet_frames_ = 0;          // the callback's

  // The monitor: the setter swaps it in and waits until the callback is out of the old one.
  std::atomic<Monitor*> monitor_ = nullptr;
  std::atomic<bool> watching_ = false;
};

}  // namespace pc
