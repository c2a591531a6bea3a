// Pitch and instrument arithmetic for the FM chip's registers.
#include "platform/opl_registers.h"

#include <algorithm>
#include <cmath>

namespace pc::opl {

// Operator offsets run in groups of six, three modulators and then their three carriers, so the
// table jumps after voices 2 and 5. A voice outside 0-8 is clamped to the nearest valid one.
uint8_t ModulatorSlot(int voice) {
  static constexpr uint8_t kSlots[kVoices] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
  return kSlots[std::clamp(voice, 0, kVoices - 1)];
}

Pitch PitchForFrequency(double frequency_hz) {
  // f = fnum * rate / 2^(20 - block): the lowest block that keeps fnum within 10 bits gives the
  // finest steps.
  for (int block = 0; block < 8; ++block) {
    const double fnum = frequency_hz * std::ldexp(1.0, 20 - block) / kChipRate_hz;
    // Below 1023.5 the rounded value still fits 10 bits. 440 Hz gives about 1160 in block 3, too
    // large, then 580 in block 4, which is returned.
    if (fnum < 1023.5) return {std::max(0, int(std::lround(fnum))), block};
  }
  return {1023, 7};  // above the chip's range: its highest pitch
}

double FrequencyOf(Pitch pitch) {
  return pitch.fnum * kChipRate_hz / std::ldexp(1.0, 20 - pitch.block);
}

double NoteFrequency(int note) { return 440.0 * std::exp2((note - 69) / 12.0); }

int NearestNote(double frequency_hz) {
  // Written as a negation so that NaN is rejected along with zero and negative values.
  if (!(frequency_hz > 0)) return -1;
  const long note = std::lround(69 + 12 * std::log2(frequency_hz / 440.0));
  return note < 0 || note > 127 ? -1 : int(note);
}

int VelocityAttenuation(int velocity) {
  if (velocity <= 0) return 63;
  // Velocity 64 gives about 11.9 dB, hence 16 steps; very low velocities hit the cap of 63.
  const double db = -40.0 * std::log10(std::min(velocity, 127) / 127.0);
  return std::min(63, int(std::lround(db / 0.75)));
}

void WriteLevels(const RegisterWriter& write, int voice, const uint8_t* record, int attenuation) {
  const bool additive = (record[10] & 1) != 0;
  auto level = [attenuation](uint8_t value, bool heard) {
    if (!heard) return value;
    // Only the low six bits are attenuation; the top two pass unchanged. Value 0x4A with
    // attenuation 60 sums to 70, is capped at 63 and becomes 0x7F.
    const int total = std::min(63, (value & 0x3F) + attenuation);
    return uint8_t((value & 0xC0) | total);
  };
  write(uint8_t(kRegLevel + ModulatorSlot(voice)), level(record[2], additive));
  write(uint8_t(kRegLevel + CarrierSlot(voice)), level(record[3], true));
}

// Reads record bytes 0-10 and leaves the voice's pitch and key registers alone.
void WriteInstrument(const RegisterWriter& write, int voice, const uint8_t* record,
                     int attenuation) {
  const uint8_t mod = ModulatorSlot(voice);
  const uint8_t car = CarrierSlot(voice);
  write(uint8_t(kRegCharacter + mod), record[0]);
  write(uint8_t(kRegCharacter + car), record[1]);
  WriteLevels(write, voice, record, attenuation);
  write(uint8_t(kRegAttackDecay + mod), record[4]);
  write(uint8_t(kRegAttackDecay + car), record[5]);
  write(uint8_t(kRegSustainRelease + mod), record[6]);
  write(uint8_t(kRegSustainRelease + car), record[7]);
  write(uint8_t(kRegWave + mod), uint8_t(record[8] & 3));
  write(uint8_t(kRegWave + car), uint8_t(record[9] & 3));
  // Bit 0 kept here is the connection bit that WriteLevels tests as additive.
  write(uint8_t(kRegFeedback + voice), uint8_t(record[10] & 0x0F));
}

}  // namespace pc::opl
