// A MIDIator on a serial port through its driver: polled, whatever the interrupt line (the
// driver keeps the serial port's interrupt to itself).
#pragma once

#include "midimon/interface.h"
#include "platform/midiator.h"

namespace midimon {

class MidiatorInterface final : public MidiInterface {
 public:
  explicit MidiatorInterface(const Settings& settings);

  std::optional<int> SetUp() override;
  // Sends to the chosen output, then waits while the transmitter is busy.
  void Send(uint8_t byte) override;
  std::optional<uint8_t> Next() override;
  void ShutDown() override;

 private:
  pc::Midiator driver_;
  int com_port_;
  int output_;  // 0-3
};

}  // namespace midimon
