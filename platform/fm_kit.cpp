// The FM music kit: card detection (DSP reset and the FM timer test), chip set-up, and MIDI
// messages played on one FM voice per channel. It reaches the card only through the I/O ports.
#include "platform/fm_kit.h"

#include <cstring>

#include "platform/io_bus.h"
#include "platform/machine.h"
#include "platform/opl_registers.h"

namespace fmkit {
namespace {

namespace opl = pc::opl;

constexpr uint16_t kScanPorts[] = {0x220, 0x230, 0x240, 0x250, 0x260, 0x210};
constexpr uint16_t kDspReset = 0x06, kDspReadData = 0x0A, kDspReadStatus = 0x0E, kFmOffset = 0x08;
constexpr uint8_t kDspReady = 0xAA;
constexpr int kDspPolls = 100;
constexpr int kPrograms = 16, kRecordBytes = 16;

// Before a bank is set every program is this plain organ tone.
constexpr uint8_t kDefaultRecord[kRecordBytes] = {0x01, 0x01, 0x10, 0x00, 0xF1, 0xF1,
                                                  0x55, 0x55, 0x00, 0x00, 0x04};

struct Voice {
  int channel = -1;
  int note = -1;
  bool keyed = false;
  uint8_t key_block = 0;  // the last 0xB0 value
  // What the voice's operators hold, so that a note writes only what changed: every register
  // write reaches the chip a little later than the one before.
  int program = -1;
  int attenuation = -1;
};

// The kit's data segment: it lives as long as the program.
struct Kit {
  uint16_t base = 0x220;
  uint8_t bank[kPrograms][kRecordBytes] = {};
  uint8_t program[16] = {};
  Voice voices[opl::kVoices];

  Kit() {
    for (auto& record : bank) std::memcpy(record, kDefaultRecord, kRecordBytes);
  }
};

Kit& State() {
  static Kit kit;
  return kit;
}

void WriteFm(uint16_t fm_port, uint8_t reg, uint8_t value) {
  // The emulated chip takes a byte at once; a real one wants a few microseconds after each.
  pc::PortOut(fm_port, reg);
  pc::PortOut(uint16_t(fm_port + 1), value);
}

void Write(uint8_t reg, uint8_t value) { WriteFm(uint16_t(State().base + kFmOffset), reg, value); }

bool DspAnswers(uint16_t base) {
  pc::PortOut(uint16_t(base + kDspReset), 1);
  pc::PortIn(uint16_t(base + kDspReset));  // a bus cycle or more: the reset pulse's 3 us
  pc::PortOut(uint16_t(base + kDspReset), 0);
  for (int i = 0; i < kDspPolls; ++i) {
    if (pc::PortIn(uint16_t(base + kDspReadStatus)) & 0x80) {
      return pc::PortIn(uint16_t(base + kDspReadData)) == kDspReady;
    }
  }
  return false;
}

// The classic test: with both timers stopped and the flags cleared the status shows none; timer 1
// started at its last count overflows within 80 us and shows in the status as 0xC0.
bool FmAnswers(uint16_t fm_port) {
  WriteFm(fm_port, opl::kRegTimerControl, 0x60);
  WriteFm(fm_port, opl::kRegTimerControl, 0x80);
  const uint8_t before = pc::PortIn(fm_port) & 0xE0;
  WriteFm(fm_port, opl::kRegTimer1, 0xFF);
  WriteFm(fm_port, opl::kRegTimerControl, 0x21);
  pc::Machine::Current().Sleep(1);
  const uint8_t after = pc::PortIn(fm_port) & 0xE0;
  WriteFm(fm_port, opl::kRegTimerControl, 0x60);
  WriteFm(fm_port, opl::kRegTimerControl, 0x80);
  return before == 0x00 && after == 0xC0;
}

void KeyOff(int voice) {
  Voice& v = State().voices[voice];
  if (!v.keyed) return;
  v.key_block &= uint8_t(~opl::kKeyOn);
  Write(uint8_t(opl::kRegKeyBlock + voice), v.key_block);
  v.keyed = false;
}

void NoteOn(int channel, int note, int velocity) {
  Kit& kit = State();
  const int voice = channel % opl::kVoices;
  KeyOff(voice);  // a new attack: the envelope starts again
  Voice& v = kit.voices[voice];
  const int program = kit.program[channel];
  const int attenuation = opl::VelocityAttenuation(velocity);
  if (v.program != program) {
    opl::WriteInstrument(Write, voice, kit.bank[program], attenuation);
  } else if (v.attenuation != attenuation) {
    opl::WriteLevels(Write, voice, kit.bank[program], attenuation);
  }
  v.program = program;
  v.attenuation = attenuation;
  const opl::Pitch pitch = opl::PitchForFrequency(opl::NoteFrequency(note));
  v.channel = channel;
  v.note = note;
  v.keyed = true;
  v.key_block = opl::KeyBlock(pitch, true);
  Write(uint8_t(opl::kRegFnumLow + voice), opl::FnumLow(pitch));
  Write(uint8_t(opl::kRegKeyBlock + voice), v.key_block);
}

void NoteOff(int channel, int note) {
  const int voice = channel % opl::kVoices;
  const Voice& v = State().voices[voice];
  // The voice may have gone to another channel or note since.
  if (v.keyed && v.channel == channel && v.note == note) KeyOff(voice);
}

void ChannelOff(int channel) {
  const int voice = channel % opl::kVoices;
  if (State().voices[voice].channel == channel) KeyOff(voice);
}

}  // namespace

uint16_t DetectScan(uint16_t& base_port) {
  for (uint16_t port : kScanPorts) {
    if (DetectAt(port) & kFmPresent) {
      base_port = port;
      return kFmPresent;
    }
  }
  return 0;
}

uint16_t DetectAt(uint16_t base_port) {
  if (!DspAnswers(base_port) || !FmAnswers(uint16_t(base_port + kFmOffset))) return 0;
  State().base = base_port;
  return kFmPresent;
}

uint16_t Initialise() {
  Kit& kit = State();
  Write(opl::kRegTest, opl::kWaveSelectEnable);
  Write(opl::kRegNoteSelect, 0);
  Write(opl::kRegRhythm, 0);
  for (int voice = 0; voice < opl::kVoices; ++voice) {
    Write(uint8_t(opl::kRegKeyBlock + voice), 0);
    Write(uint8_t(opl::kRegFnumLow + voice), 0);
    Write(uint8_t(opl::kRegFeedback + voice), 0);
    for (uint8_t slot : {opl::ModulatorSlot(voice), opl::CarrierSlot(voice)}) {
      Write(uint8_t(opl::kRegCharacter + slot), 0);
      Write(uint8_t(opl::kRegLevel + slot), 0x3F);
      Write(uint8_t(opl::kRegAttackDecay + slot), 0xFF);
      Write(uint8_t(opl::kRegSustainRelease + slot), 0xFF);
      Write(uint8_t(opl::kRegWave + slot), 0);
    }
    kit.voices[voice] = Voice{};
  }
  std::memset(kit.program, 0, sizeof kit.program);
  return 0;
}

uint16_t SetInstrumentBank(const uint8_t* bank) {
  Kit& kit = State();
  std::memcpy(kit.bank, bank, sizeof kit.bank);
  for (Voice& voice : kit.voices) voice.program = -1;
  return 0;
}

uint16_t Reset() {
  Kit& kit = State();
  for (int voice = 0; voice < opl::kVoices; ++voice) {
    kit.voices[voice].keyed = true;  // key off whatever the chip holds
    KeyOff(voice);
    // Fully attenuated at once, not after the instrument's release.
    Write(uint8_t(opl::kRegLevel + opl::ModulatorSlot(voice)), 0x3F);
    Write(uint8_t(opl::kRegLevel + opl::CarrierSlot(voice)), 0x3F);
    kit.voices[voice] = Voice{};
  }
  return 0;
}

uint16_t MidiMessage(uint8_t status, uint8_t data1, uint8_t data2) {
  const int channel = status & 0x0F;
  const int note = data1 & 0x7F;
  switch (status & 0xF0) {
    case 0x90:
      if ((data2 & 0x7F) != 0) {
        NoteOn(channel, note, data2 & 0x7F);
      } else {
        NoteOff(channel, note);
      }
      break;
    case 0x80: NoteOff(channel, note); break;
    case 0xC0: State().program[channel] = uint8_t(data1 % kPrograms); break;
    case 0xB0:
      if (data1 == 120 || data1 == 123) ChannelOff(channel);  // all sound / all notes off
      break;
    default: break;
  }
  return 0;
}

void ResetKitState() { State() = Kit(); }

}  // namespace fmkit
