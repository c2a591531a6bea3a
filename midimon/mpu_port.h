// The handshakes with an MPU-401 compatible interface: status polling, reading, writing data
// and commands with their acknowledge. Every port access is followed by the bus delay.
#pragma once

#include <cstdint>

namespace midimon {

class MpuPort {
 public:
  static constexpr uint8_t kReset = 0xFF;
  static constexpr uint8_t kUartMode = 0x3F;
  static constexpr uint8_t kAcknowledge = 0xFE;

  MpuPort(int base, int bus_delay_count);

  // Polls the status up to 16 times: bit 6 clear (ready to accept), bit 7 clear (data waiting).
  bool ReadyToAccept();
  bool DataWaiting();
  // The waiting byte, or -1.
  int Read();
  // Drops the waiting input, then writes when the card is ready: 0, or -1 when it never was.
  int WriteData(uint8_t byte);
  // A command with its acknowledge: 0, or -1 after 16 unanswered attempts.
  int Command(uint8_t command);
  void DropWaiting();

 private:
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);

  uint16_t data_port_;
  uint16_t status_port_;  // also the command port
  int bus_delay_count_;
};

}  // namespace midimon
