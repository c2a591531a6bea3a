// A change the program made to a sound device's sound (a MIDI message for the synthesizer, an FM
// register write, a speaker tone), for the device's sound side to apply where the sound is made:
// at once when sound is rendered in machine time, on the audio thread at the event's own frame
// when the audio callback renders.
#pragma once

#include <cstdint>
#include <cstring>

namespace pc {

class SoundSource;

struct SoundEvent {
  enum class Kind : uint8_t {
    kMidi,         // data: one whole MIDI message
    kSysexPart,    // data: a piece of a long system-exclusive message; `last` ends it
    kSilence,      // the synthesizer: All Notes Off and Reset All Controllers on every channel
    kFmRegister,   // data: register index, value
    kSpeakerTone,  // data: the tone in Hz (a double; 0: silent)
  };
  static constexpr int kData = 14;

  SoundSource* target = nullptr;
  int64_t at_us = 0;  // the machine's clock when the program made the change
  Kind kind = Kind::kMidi;
  uint8_t size = 0;   // bytes in data
  bool last = false;  // kSysexPart: the message's last piece
  uint8_t data[kData] = {};

  static SoundEvent Bytes(SoundSource* target, Kind kind, const uint8_t* bytes, size_t count) {
    SoundEvent event;
    event.target = target;
    event.kind = kind;
    event.size = uint8_t(count < size_t(kData) ? count : size_t(kData));
    std::memcpy(event.data, bytes, event.size);
    return event;
  }
  static SoundEvent Tone(SoundSource* target, double hz) {
    SoundEvent event;
    event.target = target;
    event.kind = Kind::kSpeakerTone;
    event.size = sizeof hz;
    std::memcpy(event.data, &hz, sizeof hz);
    return event;
  }
  double tone_hz() const {
    double hz = 0;
    std::memcpy(&hz, data, sizeof hz);
    return hz;
  }
};

}  // namespace pc
