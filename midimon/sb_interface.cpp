// Set-up, test-note output, input (polled or through the interrupt handler) and shut-down on
// the Sound Blaster MIDI port.
#include "midimon/sb_interface.h"

#include "platform/machine.h"

namespace midimon {
namespace {

// Carries MIDI bytes through port_: Next polls it directly or, with an interrupt line set, takes
// them from buffer_, which the hook's handler fills.
constexpr uint8_t kFirstSystemByte = 0xF0;

}  // namespace

SbInterface::SbInterface(const Settings& settings)
    : port_(settings.sb_port, settings.bus_delay_count, settings.interrupt_line != 0),
      interrupt_line_(settings.interrupt_line) {}

std::optional<int> SbInterface::SetUp() {
  if (interrupt_line_ != 0) {
    // The hook comes before card_line_, so the handler is in place when the card gets its line. No
    // read command is given here; port_.Write gives it after a byte is sent.
    hook_ = std::make_unique<InterruptHook>(interrupt_line_, [this] {
      const int byte = port_.ReadWaiting();
      if (byte >= 0 && byte < kFirstSystemByte) buffer_.Store(static_cast<uint16_t>(byte));
    });
    card_line_ = std::make_unique<CardInterruptLine<pc::SbDsp>>(pc::Machine::Current().sb_dsp(),
                                                                interrupt_line_);
  }
  return std::nullopt;
}

void SbInterface::Send(uint8_t byte) { port_.Write(byte); }

std::optional<uint8_t> SbInterface::Next() {
  if (interrupt_line_ != 0) return NextFromBuffer(buffer_);
  return NextPolled([this] { return port_.Read(); });
}

void SbInterface::ShutDown() {
  if (interrupt_line_ != 0) {
    // Reverses SetUp: the card lets go of the line before the handler is removed.
    card_line_.reset();
    if (hook_) hook_->Remove();
    return;
  }
  port_.Drain();
}

}  // namespace midimon
