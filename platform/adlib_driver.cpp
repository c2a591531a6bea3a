// The resident FM driver: its image in memory and functions 19 (note on) and 20 (note off) on
// the FM chip at 0x388. Its per-voice state lives in its own data bytes after the handler, as a
// resident driver's does, so each machine has its own.
#include "platform/adlib_driver.h"

#include <cstring>

#include "platform/adlib_resident.h"
#include "platform/io_bus.h"
#include "platform/machine.h"
#include "platform/opl_registers.h"

namespace pc {
namespace {

constexpr int kVector = 0x65;
constexpr char kSignature[] = "SOUND-DRIVER-AD-LIB";
constexpr int kSignatureLength = 19;
constexpr uint16_t kSignatureOffset = kAdlibDriverHandler - 22;
constexpr uint16_t kVersionOffset = kAdlibDriverHandler - 24;
constexpr uint16_t kKeyBlockData = kAdlibDriverHandler + 1;  // one 0xB0 value per voice
constexpr uint8_t kIret = 0xCF;
constexpr uint16_t kPort = 0x388;
constexpr uint16_t kStartNote = 19, kStopNote = 20;

// The driver's one timbre, a soft electric piano: 16 bytes in the instrument record layout.
constexpr uint8_t kTimbre[16] = {0x01, 0x01, 0x5A, 0x04, 0xF1, 0xD2, 0x53, 0x74,
                                 0x00, 0x00, 0x06, 0,    0,    0,    0,    0};

void WriteChip(IoBus& io, uint8_t reg, uint8_t value) {
  io.Out(kPort, reg);
  io.Out(kPort + 1, value);
}

bool Loaded(const Memory& memory) {
  uint16_t segment = 0, offset = 0;
  memory.GetVector(kVector, segment, offset);
  if (segment != kAdlibDriverSegment || offset != kAdlibDriverHandler) return false;
  for (int i = 0; i < kSignatureLength; ++i) {
    if (memory.Peek(segment, uint16_t(kSignatureOffset + i)) != uint8_t(kSignature[i])) {
      return false;
    }
  }
  return true;
}

void StartNote(Memory& memory, IoBus& io, int voice, int note) {
  if (voice < 0 || voice >= opl::kVoices || note < 0 || note > 127) return;
  const auto write = [&io](uint8_t reg, uint8_t value) { WriteChip(io, reg, value); };
  const uint16_t data = uint16_t(kKeyBlockData + voice);
  const uint8_t old_key_block = memory.Peek(kAdlibDriverSegment, data);
  if (old_key_block & opl::kKeyOn)
    write(uint8_t(opl::kRegKeyBlock + voice), old_key_block & ~opl::kKeyOn);
  opl::WriteInstrument(write, voice, kTimbre, 0);
  const opl::Pitch pitch = opl::PitchForFrequency(opl::NoteFrequency(note));
  write(uint8_t(opl::kRegFnumLow + voice), opl::FnumLow(pitch));
  const uint8_t key_block = opl::KeyBlock(pitch, true);
  write(uint8_t(opl::kRegKeyBlock + voice), key_block);
  memory.Poke(kAdlibDriverSegment, data, key_block);
}

void StopNote(Memory& memory, IoBus& io, int voice) {
  if (voice < 0 || voice >= opl::kVoices) return;
  const uint16_t data = uint16_t(kKeyBlockData + voice);
  const uint8_t key_block = memory.Peek(kAdlibDriverSegment, data) & ~opl::kKeyOn;
  WriteChip(io, uint8_t(opl::kRegKeyBlock + voice), key_block);
  memory.Poke(kAdlibDriverSegment, data, key_block);
}

}  // namespace

void LoadAdlibDriver(Memory& memory, IoBus& io) {
  memory.PokeWord(kAdlibDriverSegment, kVersionOffset, kAdlibDriverVersion);
  for (int i = 0; i < kSignatureLength; ++i) {
    memory.Poke(kAdlibDriverSegment, uint16_t(kSignatureOffset + i), uint8_t(kSignature[i]));
  }
  memory.Poke(kAdlibDriverSegment, kAdlibDriverHandler, kIret);
  memory.SetVector(kVector, kAdlibDriverSegment, kAdlibDriverHandler);
  // Start-up: melodic mode, all waveforms allowed, every voice keyed off and silent.
  WriteChip(io, opl::kRegTest, opl::kWaveSelectEnable);
  WriteChip(io, opl::kRegRhythm, 0);
  for (int voice = 0; voice < opl::kVoices; ++voice) {
    WriteChip(io, uint8_t(opl::kRegKeyBlock + voice), 0);
    WriteChip(io, uint8_t(opl::kRegLevel + opl::ModulatorSlot(voice)), 0x3F);
    WriteChip(io, uint8_t(opl::kRegLevel + opl::CarrierSlot(voice)), 0x3F);
    memory.Poke(kAdlibDriverSegment, uint16_t(kKeyBlockData + voice), 0);
  }
}

void Interrupt65(DriverRegisters& regs) {
  if (!Machine::HasCurrent()) return;
  Machine& machine = Machine::Current();
  Memory& memory = machine.memory();
  if (!Loaded(memory)) return;  // the vector leads to no driver: nothing runs
  auto argument = [&](int index) {
    return memory.PeekWord(regs.es, uint16_t(regs.bx + 2 * index));
  };
  switch (regs.si) {
    case kStartNote: StartNote(memory, machine.io(), argument(0), 60 + int16_t(argument(1))); break;
    case kStopNote: StopNote(memory, machine.io(), argument(0)); break;
    default: break;  // the program uses no other function
  }
  regs.ax = 0;
}

}  // namespace pc
