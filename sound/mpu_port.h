// Byte-level access to the MPU-401 compatible MIDI interface at midiPort (data port) and
// midiPort + 1 (status and command port), polled and paced by PortWait.
#pragma once

#include <cstdint>

namespace qlt {

inline constexpr int16_t kMpuAcknowledge = 0xFE;
inline constexpr int16_t kMpuReset = 0xFF;
inline constexpr int16_t kMpuUartMode = 0x3F;
// The most bytes one "read until none waits" takes: a port that never runs dry (a missing card
// reads as an endless stream of 0xFF) must not hang the program.
inline constexpr int kMaxReadsPerDrain = 10002;

// 1 when the interface accepts a byte within 16 status reads (bit 6 clear), else 0.
int16_t MpuCanWrite();
// 1 when a byte waits within 16 status reads (bit 7 clear), else 0.
int16_t MpuHasData();
// The waiting byte, or -1 when none waits.
int16_t MpuReadByte();
// Drops waiting input, then writes b to the data port: b, or -1 when the port never got ready.
int16_t MpuSendData(int16_t b);
// Writes b without dropping input (MIDI Thru): b or -1.
int16_t MpuEchoByte(int16_t b);
// Sends a command (reset 0xFF, UART mode 0x3F) and waits for its acknowledge: 0xFE or -1.
int16_t MpuCommand(int16_t c);
// Reads until no byte waits.
void MpuDrain();

}  // namespace qlt
