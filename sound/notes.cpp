// Note routing: the first device flag that is set decides where a note starts and stops.
#include "sound/notes.h"

#include <algorithm>

#include "core/clock.h"
#include "core/global_settings.h"
#include "core/option_set_record.h"
#include "platform/fm_kit.h"
#include "sound/dsp_midi.h"
#include "sound/mpu_port.h"
#include "sound/sound_devices.h"
#include "sound/speaker.h"
#include "sound/static_control.h"

namespace qlt {
namespace {

enum class Device { FmDriver, DspMidi, SbFm, Mpu, Speaker };

Device Route() {
  if (globalSettings.fmCardActive) return Device::FmDriver;
  if (globalSettings.sbMidiMode && !globalSettings.sbMidiInputOnly) return Device::DspMidi;
  if (globalSettings.sbActive) return Device::SbFm;
  if (globalSettings.mpuActive) return Device::Mpu;
  return Device::Speaker;
}

// The option set's playing values; before "config" exists (a test that made none) the defaults.
const OptionSet& Options() {
  if (const OptionSet* options = CurrentOptions()) return *options;
  static const OptionSet defaults = [] {
    OptionSet options;  // the playing values "config" is created with
    options.volume = 50;
    options.duration = 50;
    options.midiChannel = 1;
    return options;
  }();
  return defaults;
}

// The note-on status of the option set's channel. A damaged settings file can hold any channel
// number; it is kept to 1-16 so the byte stays a note-on (channel 40 would make 0xB7, a control
// change) and the interface never receives another kind of message.
int16_t ChannelStatus() {
  const int channel = std::clamp<int>(Options().midiChannel, 1, 16);
  return static_cast<int16_t>(0x8F + channel);
}

// The note-on velocity: the volume as its slider shows it, 1-100. A damaged settings file can
// hold any number, whose low byte would go out as a status byte (1000 makes 0xE8) or as velocity
// 0, which stops the note.
int16_t Velocity() { return std::clamp(Options().volume, kLowestSetting, kHighestSetting); }

}  // namespace

int16_t NoteDuration(const OptionSet& options) {
  return std::clamp(options.duration, kLowestSetting, kHighestSetting);
}

namespace {

void SpeakerOn(int16_t note) {
  const int16_t frequency_hz = (note >= 0 && note < 128) ? SpeakerFrequencyTable[note] : 0;
  if (frequency_hz < kSpeakerLowestTone_hz) return;
  SpeakerToneOn(frequency_hz);
}

// A note number outside 0-127 sounds nothing on any device: on MIDI it would go out as a status
// byte. A damaged settings file's tonic (255) or a scale played up from a high one gives one.
bool InMidiRange(int16_t note) { return note >= 0 && note <= 127; }

// Starts the note; the DSP MIDI port's input is emptied afterwards only when asked (NoteOn).
void Start(Device device, int16_t note, int16_t voice, bool reset_dsp_input) {
  if (!InMidiRange(note)) return;
  const int16_t velocity = Velocity();
  switch (device) {
    case Device::FmDriver:
      CallFmDriver(kFmDriverStartNote, {voice, static_cast<int16_t>(note - 60)});
      break;
    case Device::DspMidi:
      DspMidiWrite(ChannelStatus());
      DspMidiWrite(note);
      DspMidiWrite(velocity);
      if (reset_dsp_input) DspMidiResetInput();
      break;
    case Device::SbFm:
      fmkit::MidiMessage(uint8_t(0x90 + (voice & 0x0F)), static_cast<uint8_t>(note),
                         static_cast<uint8_t>(velocity));
      break;
    case Device::Mpu:
      // The status goes with every message: no running status.
      MpuSendData(ChannelStatus());
      MpuSendData(note);
      MpuSendData(velocity);
      break;
    case Device::Speaker: SpeakerOn(note); break;
  }
}

void Stop(Device device, int16_t note, int16_t voice) {
  if (!InMidiRange(note)) return;
  switch (device) {
    case Device::FmDriver: CallFmDriver(kFmDriverStopNote, {voice}); break;
    case Device::DspMidi:
      DspMidiWrite(ChannelStatus());
      DspMidiWrite(note);
      DspMidiWrite(0);
      DspMidiResetInput();
      break;
    case Device::SbFm:
      fmkit::MidiMessage(uint8_t(0x80 + (voice & 0x0F)), static_cast<uint8_t>(note), 0);
      break;
    case Device::Mpu:
      // A note-on of velocity 0 stops the note.
      MpuSendData(ChannelStatus());
      MpuSendData(note);
      MpuSendData(0);
      break;
    case Device::Speaker: SpeakerToneOff(); break;
  }
}

}  // namespace

int16_t PlayNote(int16_t note, int16_t duration, int16_t voice) {
  const Device device = Route();
  Start(device, note, voice, false);
  int16_t answer = 0;
  if (device == Device::DspMidi) {
    WaitSteady(duration);  // the port's own input must not end the note early
  } else {
    answer = static_cast<int16_t>(WaitOrInput(duration));
  }
  Stop(device, note, voice);
  return answer;
}

void PlayNoteSteady(int16_t note, int16_t duration, int16_t voice) {
  const Device device = Route();
  Start(device, note, voice, false);
  WaitSteady(duration);
  Stop(device, note, voice);
}

void NoteOn(int16_t note, int16_t voice) { Start(Route(), note, voice, true); }

void NoteOff(int16_t note, int16_t voice) { Stop(Route(), note, voice); }

}  // namespace qlt
