// Set-up (reset, UART mode), test-note output, input (polled or through the interrupt
// handler) and shut-down on the MPU-401 compatible interface.
#include "midimon/mpu_interface.h"

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/machine.h"

namespace midimon {
namespace {

constexpr int kResetPause_ms = 1000;

}  // namespace

MpuInterface::MpuInterface(const Settings& settings)
    : port_(settings.mpu_port, settings.bus_delay_count),
      interrupt_line_(settings.interrupt_line) {}

std::optional<int> MpuInterface::SetUp() {
  port_.Command(MpuPort::kReset);
  dos::SettleDelay(kResetPause_ms);
  port_.Command(MpuPort::kReset);
  dos::SettleDelay(kResetPause_ms);
  const int uart = port_.Command(MpuPort::kUartMode);
  port_.DropWaiting();
  if (uart < 0) {
    con::Print("\nUnable to put MIDI card in UART mode!\n\n");
    return 1;
  }
  con::Print("\nMIDI card put into UART mode.\n");
  if (interrupt_line_ != 0) {
    hook_ = std::make_unique<InterruptHook>(interrupt_line_, [this] {
      const int byte = port_.Read();
      if (byte >= 0) buffer_.Store(static_cast<uint16_t>(byte));
    });
    card_line_ = std::make_unique<CardInterruptLine<pc::Mpu401>>(pc::Machine::Current().mpu401(),
                                                                 interrupt_line_);
  }
  return std::nullopt;
}

void MpuInterface::Send(uint8_t byte) { port_.WriteData(byte); }

std::optional<uint8_t> MpuInterface::Next() {
  if (interrupt_line_ != 0) return NextFromBuffer(buffer_);
  return NextPolled([this] { return port_.Read(); });
}

void MpuInterface::ShutDown() {
  card_line_.reset();
  if (hook_) hook_->Remove();
  port_.DropWaiting();
  port_.Command(MpuPort::kReset);
  // A key that ended the polling wait leaves the card with a single reset.
  if (interrupt_line_ == 0 && ended_while_waiting()) return;
  port_.Command(MpuPort::kReset);
}

}  // namespace midimon
