// The emulated MPU-401 compatible interface.
#include "platform/mpu401.h"

#include "platform/trace.h"

namespace pc {

namespace {
constexpr uint8_t kStatusInputEmpty = 0x80;  // bit 7 set: no byte to read
constexpr uint8_t kAcknowledge = 0xFE;
constexpr uint8_t kReset = 0xFF;
constexpr uint8_t kUartMode = 0x3F;
}  // namespace

Mpu401::Mpu401(Trace& trace, uint16_t base) : trace_(trace), base_(base) {
  input_.SetAccepting(false);  // a card starts in intelligent mode
}

bool Mpu401::Claims(uint16_t port) const { return port == base_ || port == base_ + 1; }

uint8_t Mpu401::Read(uint16_t port) {
  if (port == base_ + 1) {
    // Bit 6 clear: always ready to accept; bit 7 clear while a byte waits.
    return uint8_t((input_.empty() ? kStatusInputEmpty : 0) | 0x3F);
  }
  return input_.Take().value_or(0xFF);
}

void Mpu401::Write(uint16_t port, uint8_t value) {
  const bool uart = input_.accepting();
  if (port == base_ + 1) {
    if (uart) {
      // In UART mode only a reset is understood, and it is not acknowledged.
      if (value == kReset) input_.SetAccepting(false);
      return;
    }
    if (value == kUartMode && refuses_uart_) return;
    if (value == kUartMode) input_.SetAccepting(true);
    if (acknowledges_) input_.Reply(kAcknowledge);
    return;
  }
  if (!uart) return;  // data in intelligent mode: not emulated
  trace_.Byte("mpu", value);
  output_.Send(value);
}

void Mpu401::MidiIn(uint8_t byte) { input_.Arrive(byte); }

void Mpu401::SetInputSignal(std::function<void()> signal) { input_.SetSignal(std::move(signal)); }

}  // namespace pc
