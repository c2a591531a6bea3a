// Fuzz target: QLT's MIDI input parser on both interfaces. The input is a stream of host MIDI
// bytes arriving in pieces (the first byte of each piece gives its length) between the parser's
// calls, as a keyboard's bytes arrive between the program's polls; MIDI Thru echoes them.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/global_settings.h"
#include "platform/io_bus.h"
#include "platform/machine.h"
#include "sound/midi_input.h"

namespace {

std::unique_ptr<pc::MachineScope> g_scope;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_scope = std::make_unique<pc::MachineScope>(pc::MachineConfig::TestMachine());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pc::Machine& machine = g_scope->machine();
  qlt::ResetSoundState();
  qlt::globalSettings.mpuActive = 1;
  qlt::globalSettings.midiThru = size > 0 && (data[0] & 1);
  pc::PortOut(0x331, 0xFF);  // reset, then UART mode: the interface takes MIDI in
  pc::PortOut(0x331, 0x3F);
  while ((pc::PortIn(0x331) & 0x80) == 0) pc::PortIn(0x330);
  size_t at = size > 0 ? 1 : 0;
  while (at < size) {
    const size_t piece = 1 + data[at] % 16;
    ++at;
    const size_t count = piece < size - at ? piece : size - at;
    machine.midi_inputs().Deliver(data + at, count);
    at += count;
    for (int poll = 0; poll < 4; ++poll) {
      const int16_t note = qlt::MidiNextNote();
      if (note < 0 || note > 127) __builtin_trap();
      const int16_t dsp_note = qlt::DspMidiNextNote();
      if (dsp_note < 0 || dsp_note > 127) __builtin_trap();
    }
  }
  machine.trace().Clear();
  machine.TakeStartedNotes();
  return 0;
}
