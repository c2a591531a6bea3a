// The first megabyte of the virtual PC's memory: the interrupt table at 0000:0000, the BIOS data
// area at 0040:0000, and room for resident drivers. Addressed by segment and offset.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

class Memory {
 public:
  Memory() : bytes_(1 << 20, 0) {}

  static uint32_t Linear(uint16_t segment, uint16_t offset) {
    return (uint32_t(segment) << 4) + offset;
  }
  uint8_t Peek(uint16_t segment, uint16_t offset) const;
  void Poke(uint16_t segment, uint16_t offset, uint8_t value);
  uint16_t PeekWord(uint16_t segment, uint16_t offset) const;
  void PokeWord(uint16_t segment, uint16_t offset, uint16_t value);

  // Interrupt vector n as segment:offset.
  void SetVector(int n, uint16_t segment, uint16_t offset);
  void GetVector(int n, uint16_t& segment, uint16_t& offset) const;

 private:
  std::vector<uint8_t> bytes_;
};

namespace bios {
constexpr uint16_t kDataSegment = 0x40;
constexpr uint16_t kVideoModeOffset = 0x49;
}  // namespace bios

}  // namespace pc
