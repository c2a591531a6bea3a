// The FM chip's register map as the kit and the resident driver program it: operator slots of the
// nine voices, F-number and block for a pitch, and a voice's instrument from a 16-byte record.
#pragma once

#include <cstdint>
#include <functional>

namespace pc::opl {

constexpr int kVoices = 9;
constexpr double kChipRate_hz = 49716.0;  // 14.31818 MHz / 288: one sample per operator cycle

// Register groups; add the operator offset (per operator) or the voice (per voice).
constexpr uint8_t kRegTest = 0x01, kRegTimer1 = 0x02, kRegTimer2 = 0x03, kRegTimerControl = 0x04,
                  kRegNoteSelect = 0x08, kRegCharacter = 0x20, kRegLevel = 0x40,
                  kRegAttackDecay = 0x60, kRegSustainRelease = 0x80, kRegFnumLow = 0xA0,
                  kRegKeyBlock = 0xB0, kRegRhythm = 0xBD, kRegFeedback = 0xC0, kRegWave = 0xE0;
constexpr uint8_t kKeyOn = 0x20;             // bit 5 of 0xB0 + voice
constexpr uint8_t kWaveSelectEnable = 0x20;  // bit 5 of the test register

// Operator offsets of a voice's modulator and carrier.
uint8_t ModulatorSlot(int voice);
inline uint8_t CarrierSlot(int voice) { return uint8_t(ModulatorSlot(voice) + 3); }

struct Pitch {
  int fnum = 0;   // 10 bits
  int block = 0;  // 3 bits
};
// The block and F-number that come closest to the frequency (the highest precision block).
Pitch PitchForFrequency(double frequency_hz);
double FrequencyOf(Pitch pitch);
// Equal temperament, note 69 = 440 Hz.
double NoteFrequency(int note);
// The MIDI note nearest to a frequency; -1 outside 0..127.
int NearestNote(double frequency_hz);

// 0xA0 and 0xB0 values of a pitch, with or without the key bit.
inline uint8_t FnumLow(Pitch p) { return uint8_t(p.fnum & 0xFF); }
inline uint8_t KeyBlock(Pitch p, bool key_on) {
  return uint8_t((key_on ? kKeyOn : 0) | ((p.block & 7) << 2) | ((p.fnum >> 8) & 3));
}

using RegisterWriter = std::function<void(uint8_t reg, uint8_t value)>;

// Writes a 16-byte instrument record (bytes 0-10 as the Sound Blaster instrument files have
// them) to a voice. `attenuation` (0-63 steps of 0.75 dB) is added to the level of each operator
// that is heard: the carrier, and the modulator too when the voice adds its operators.
void WriteInstrument(const RegisterWriter& write, int voice, const uint8_t* record,
                     int attenuation);

// Writes only the two level registers of a record (as WriteInstrument does them).
void WriteLevels(const RegisterWriter& write, int voice, const uint8_t* record, int attenuation);

// Attenuation steps for a MIDI velocity: amplitude follows velocity squared, as synthesizers do.
int VelocityAttenuation(int velocity);

}  // namespace pc::opl
