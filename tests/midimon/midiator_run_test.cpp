// The monitor on a MIDIator whose serial port is a pseudo-terminal: the test notes appear on the
// far end, bytes written there are decoded, and a missing device ends the run with a line on
// standard error.
#include <gtest/gtest.h>

#include <thread>

#include "tests/midimon/monitor_fixture.h"
#include "tests/platform/pseudo_terminal.h"

namespace midimon {
namespace {

using namespace std::chrono_literals;
using testing_support::kAccepting;
using testing_support::kBanner;
using testing_support::MonitorTest;
using testing_support::TestNotesText;

// Gives each of the five notes as two full three-byte messages, the second with velocity 0 to end
// it: with status 0x90 the first six bytes are 90 3c 40 90 3c 00. Five times six is the 30 that
// the far end reads.
std::vector<uint8_t> TestNoteBytes(uint8_t status) {
  std::vector<uint8_t> bytes;
  for (uint8_t note : {60, 62, 64, 65, 67}) {
    for (uint8_t b : {status, note, uint8_t(64), status, note, uint8_t(0)}) bytes.push_back(b);
  }
  return bytes;
}

class MidiatorRunTest : public MonitorTest,
                        public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(MidiatorRunTest, PlaysTheNotesOnTheSerialDeviceAndDecodesWhatComesBack) {
  pty_support::PseudoTerminal far_end;
  ASSERT_TRUE(far_end.ok()) << "no pseudo-terminal on this host";
  const std::vector<std::string> args = GetParam();
  // For plain "K" index 1 is the string's terminating null, which is valid to read and selects
  // COM1; "K24" selects COM2.
  const bool com2 = args.front()[1] == '2';
  StartMachine("wait 86400000\n", [&](pc::MachineConfig& config) {
    (com2 ? config.com2_path : config.com1_path) = far_end.slave_path();
  });
  // The 00 01 pair has no status byte, so it decodes as a running note. 0A and 0D are line feed
  // and carriage return, which a terminal in cooked mode could translate; here they must arrive
  // unchanged.
  const std::string expected =
      "90h (NOTE ON), CHANNEL  1, NOTE#  60, VELOCITY   0\n"
      "NOTE# 0, VELOCITY   1\n"
      "\nSYSTEM EXCLUSIVE\nDATA: aH\nDATA: dH\nEND OF EXCLUSIVE\n\n";
  std::vector<uint8_t> heard;
  std::thread device([&] {
    heard = far_end.Read(30, 10s);
    if (WaitForOutput(kAccepting))
      far_end.Write({0x90, 0x3C, 0x00, 0x00, 0x01, 0xF0, 0x0A, 0x0D, 0xF7});
    // The key waits for the decoded text, since striking it earlier could end the run with bytes
    // unread. After a timeout it is still pushed, so a failure shows in the comparisons below.
    WaitForOutput(expected);
    machine().keyboard().Push(pc::KeyStroke{'x', 0});
  });
  const int status = Run(args);
  // The thread writes heard, so it must be joined before heard is compared.
  device.join();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Output(), kBanner + TestNotesText(1) + kAccepting + expected);
  EXPECT_EQ(heard, TestNoteBytes(0x90));
}

// COM1 and COM2, another output, and an interrupt line, which the MIDIator does not use.
INSTANTIATE_TEST_SUITE_P(Options, MidiatorRunTest,
                         ::testing::Values(std::vector<std::string>{"K"},
                                           std::vector<std::string>{"K24"},
                                           std::vector<std::string>{"K1", "I5"}));

TEST_F(MonitorTest, MidiatorWithoutADeviceEndsWithAMessage) {
  struct Case {
    std::string option;
    std::string com2_path;
    std::string message;
  };
  const Case cases[] = {
      {"K2", "", "MIDIator: no serial device for COM2 (set QLT_COM2 to one, such as /dev/ttyUSB0)"},
      {"K2", "/nonexistent/ttyUSB7",
       "MIDIator: cannot open COM2 (/nonexistent/ttyUSB7): No such file or directory"},
  };
  for (const Case& c : cases) {
    StartMachine("key x\n", [&](pc::MachineConfig& config) { config.com2_path = c.com2_path; });
    // Capture has to start before the run, because the message is written during it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({c.option}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "midimon: " + c.message + "\n");
    EXPECT_EQ(Output(), kBanner) << "the message goes to standard error only";
    TearDown();
  }
}

}  // namespace
}  // namespace midimon
