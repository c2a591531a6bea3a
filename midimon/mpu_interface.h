// The MPU-401 compatible interface in UART mode, polled or with an interrupt handler that fills
// the input buffer.
#pragma once

#include <memory>

#include "midimon/interface.h"
#include "midimon/interrupt_hook.h"
#include "midimon/mpu_port.h"
#include "platform/mpu401.h"

namespace midimon {

class MpuInterface final : public MidiInterface {
 public:
  explicit MpuInterface(const Settings& settings);

  std::optional<int> SetUp() override;
  void Send(uint8_t byte) override;
  std::optional<uint8_t> Next() override;
  void ShutDown() override;

 private:
  MpuPort port_;
  int interrupt_line_;
  MidiInputBuffer buffer_;
  // Declared in this order so that the card stops raising the line before the hook goes.
  std::unique_ptr<InterruptHook> hook_;
  std::unique_ptr<CardInterruptLine<pc::Mpu401>> card_line_;
};

}  // namespace midimon
