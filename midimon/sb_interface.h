// The Sound Blaster's MIDI port, polled or with an interrupt handler that keeps only channel
// bytes (below 0xF0) in the input buffer.
#pragma once

#include <memory>

#include "midimon/interface.h"
#include "midimon/interrupt_hook.h"
#include "midimon/sb_midi_port.h"
#include "platform/sb_dsp.h"

namespace midimon {

class SbInterface final : public MidiInterface {
 public:
  explicit SbInterface(const Settings& settings);

  std::optional<int> SetUp() override;
  void Send(uint8_t byte) override;
  std::optional<uint8_t> Next() override;
  void ShutDown() override;

 private:
  SbMidiPort port_;
  int interrupt_line_;
  MidiInputBuffer buffer_;
  std::unique_ptr<InterruptHook> hook_;
  std::unique_ptr<CardInterruptLine<pc::SbDsp>> card_line_;
};

}  // namespace midimon
