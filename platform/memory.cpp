// Conventional memory of the virtual PC.
#include "platform/memory.h"

namespace pc {

// Every access, words and vectors included, ends in Peek or Poke, which wrap the linear address at
// 1 MB: FFFF:0010 is byte 0.
uint8_t Memory::Peek(uint16_t segment, uint16_t offset) const {
  return bytes_[Linear(segment, offset) & 0xFFFFF];
}

void Memory::Poke(uint16_t segment, uint16_t offset, uint8_t value) {
  bytes_[Linear(segment, offset) & 0xFFFFF] = value;
}

// The high byte's offset wraps within the segment: a word at offset FFFF takes it from offset 0.
uint16_t Memory::PeekWord(uint16_t segment, uint16_t offset) const {
  return uint16_t(Peek(segment, offset) | (Peek(segment, uint16_t(offset + 1)) << 8));
}

void Memory::PokeWord(uint16_t segment, uint16_t offset, uint16_t value) {
  Poke(segment, offset, uint8_t(value & 0xFF));
  Poke(segment, uint16_t(offset + 1), uint8_t(value >> 8));
}

// The offset word comes first: vector 0x33 has its offset at 0000:00CC and its segment at
// 0000:00CE.
void Memory::SetVector(int n, uint16_t segment, uint16_t offset) {
  PokeWord(0, uint16_t(n * 4), offset);
  PokeWord(0, uint16_t(n * 4 + 2), segment);
}

void Memory::GetVector(int n, uint16_t& segment, uint16_t& offset) const {
  offset = PeekWord(0, uint16_t(n * 4));
  segment = PeekWord(0, uint16_t(n * 4 + 2));
}

}  // namespace pc
