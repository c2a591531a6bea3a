// The resident sound driver of an AdLib-compatible card, reached through software interrupt
// 0x65: SI is the function number, ES:BX the far address of the argument words in memory.
// Functions 19 (start a note: voice, note - 60) and 20 (stop: voice) play on the emulated FM
// chip. Loaded only when the machine setting asks for it: its handler then sits in memory with
// the text "SOUND-DRIVER-AD-LIB" 22 bytes and the version word 24 bytes before it.
#pragma once

#include <cstdint>

namespace pc {

struct DriverRegisters {
  uint16_t ax = 0;
  uint16_t bx = 0;
  uint16_t si = 0;
  uint16_t es = 0;
};

// Software interrupt 0x65 on the current machine: does nothing when no driver is loaded.
void Interrupt65(DriverRegisters& regs);

}  // namespace pc
