// Choosing the interface from the settings, and the two ways of waiting for a received byte:
// from the interrupt handler's buffer, or by polling the interface, with the keyboard checked.
#include "midimon/interface.h"

#include "midimon/midiator_interface.h"
#include "midimon/mpu_interface.h"
#include "midimon/sb_interface.h"
#include "platform/console.h"
#include "platform/pic.h"

namespace midimon {

std::optional<uint8_t> MidiInterface::NextFromBuffer(MidiInputBuffer& buffer) {
  for (;;) {
    // The handler must not store between the test for empty and the reset.
    pc::DisableInterrupts();
    const bool empty = buffer.Empty();
    if (empty) buffer.Reset();
    pc::EnableInterrupts();
    if (!empty) return static_cast<uint8_t>(buffer.Take() & 0xFF);
    if (con::KeyStruck()) {
      ended_while_waiting_ = true;
      return std::nullopt;
    }
  }
}

std::unique_ptr<MidiInterface> MakeInterface(const Settings& settings) {
  if (settings.midiator_port != 0) return std::make_unique<MidiatorInterface>(settings);
  if (settings.sound_blaster) return std::make_unique<SbInterface>(settings);
  return std::make_unique<MpuInterface>(settings);
}

}  // namespace midimon
