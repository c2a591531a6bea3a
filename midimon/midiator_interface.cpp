// Set-up, test-note output, input and shut-down on a MIDIator through its driver, on the
// serial device the machine settings name.
#include "midimon/midiator_interface.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/machine.h"

namespace midimon {
namespace {

constexpr int kTimerStep = 255;
// A byte takes a third of a millisecond on the MIDI line; a transmitter still busy after a
// second is stuck, and the byte is given up like a write to a port that never became ready.
constexpr int kBusyPolls = 1000;
constexpr int kBusyPoll_ms = 1;

}  // namespace

MidiatorInterface::MidiatorInterface(const Settings& settings)
    : driver_(pc::Machine::Current().config().com1_path, pc::Machine::Current().config().com2_path,
              &pc::Machine::Current().trace()),
      com_port_(settings.midiator_port),
      output_((settings.midiator_output - 1) & 3) {}

std::optional<int> MidiatorInterface::SetUp() {
  driver_.Disable();
  driver_.SelectPort(com_port_);
  if (!driver_.Enable()) {
    // A missing device is said in one line on standard error, as for every missing device.
    std::fprintf(stderr, "%s: %s\n", pc::Machine::Current().config().program_name.c_str(),
                 driver_.error().c_str());
    return 1;
  }
  driver_.Wait(6);
  driver_.SetTimerStep(kTimerStep);
  driver_.Wait(1);
  driver_.Start();
  return std::nullopt;
}

void MidiatorInterface::Send(uint8_t byte) {
  driver_.Send(output_, byte);
  for (int i = 0; i < kBusyPolls && driver_.TransmitterBusy(); ++i) dos::Delay(kBusyPoll_ms);
}

std::optional<uint8_t> MidiatorInterface::Next() {
  return NextPolled([this] {
    const int received = driver_.Receive();
    return received == 0 ? -1 : (received & 0xFF);
  });
}

void MidiatorInterface::ShutDown() { driver_.Disable(); }

}  // namespace midimon
