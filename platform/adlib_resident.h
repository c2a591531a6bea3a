// Loading the resident driver of an AdLib-compatible card into the virtual PC: its handler on
// interrupt 0x65, with the signature and the version word before it, and the FM chip silenced as
// the driver's start-up does.
#pragma once

#include <cstdint>

namespace pc {

class IoBus;
class Memory;

constexpr uint16_t kAdlibDriverSegment = 0x0E00;  // conventional memory nobody else uses
constexpr uint16_t kAdlibDriverHandler = 0x0100;
constexpr uint16_t kAdlibDriverVersion = 0x0150;

void LoadAdlibDriver(Memory& memory, IoBus& io);

}  // namespace pc
