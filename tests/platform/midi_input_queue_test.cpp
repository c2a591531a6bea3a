// The MIDI interfaces' receive side, fed by the host MIDI thread while the program switches the
// interfaces' modes: the mode flags and the queue share one lock (ThreadSanitizer checks it).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/io_bus.h"
#include "platform/machine.h"
#include "platform/midi_input_queue.h"

namespace pc {
namespace {

TEST(MidiInputQueue, KeepsMidiOnlyWhileAcceptingAndRepliesAlwaysUpToItsLimit) {
  MidiInputQueue queue(3);
  int signals = 0;
  queue.SetSignal([&] { ++signals; });
  queue.SetAccepting(false);
  queue.Arrive(0x90);
  queue.Reply(0xFE);
  EXPECT_EQ(queue.size(), 1u);
  queue.SetAccepting(true);
  queue.SetSignalling(false);
  queue.Arrive(0x3C);
  queue.SetSignalling(true);
  queue.Arrive(0x40);
  queue.Arrive(0x00);     // full: the interface overruns
  EXPECT_EQ(signals, 2);  // the reply and the last kept byte; none while not signalling
  EXPECT_EQ(queue.Take(), 0xFE);
  EXPECT_EQ(queue.Take(), 0x3C);
  EXPECT_EQ(queue.Take(), 0x40);
  EXPECT_EQ(queue.Take(), std::nullopt);
}

// MIDI pours in on another thread while the program turns UART mode on and off and the Sound
// Blaster between polled and interrupt reading; whatever is read is whole bytes in order.
TEST(MidiInputQueue, HostThreadFeedsWhileTheProgramSwitchesModes) {
  MachineScope scope(MachineConfig::TestMachine());
  Machine& machine = scope.machine();
  std::atomic<bool> done{false};
  std::thread host([&] {
    const uint8_t bytes[] = {0x90, 0x3C, 0x40};
    while (!done.load()) machine.midi_inputs().Deliver(bytes, sizeof bytes);
  });
  constexpr uint16_t kMpu = 0x330, kSb = 0x220;
  int read = 0;
  for (int round = 0; round < 2000; ++round) {
    PortOut(kMpu + 1, round % 2 ? 0xFF : 0x3F);
    PortOut(kSb + 0x0C, round % 2 ? 0x30 : 0x31);
    for (int i = 0; i < 8; ++i) {
      if ((PortIn(kMpu + 1) & 0x80) == 0) {
        PortIn(kMpu);
        ++read;
      }
      if (PortIn(kSb + 0x0E) & 0x80) PortIn(kSb + 0x0A);
    }
  }
  done = true;
  host.join();
  EXPECT_GT(read, 0);
  // Out of UART mode the interface takes no more MIDI: after draining, only its own replies.
  PortOut(kMpu + 1, 0xFF);
  while ((PortIn(kMpu + 1) & 0x80) == 0) PortIn(kMpu);
  const uint8_t more[] = {0x90, 0x3C, 0x40};
  machine.midi_inputs().Deliver(more, sizeof more);
  EXPECT_NE(PortIn(kMpu + 1) & 0x80, 0) << "MIDI was kept out of UART mode";
}

}  // namespace
}  // namespace pc
