// Whole runs of the monitor on the MPU-401 and the Sound Blaster, polled and with interrupt
// handlers: the console text from banner to the received messages, the test notes on the wire,
// the full input buffer, bytes arriving from another thread, and the hardware left as found.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "midimon/interface.h"
#include "midimon/options.h"
#include "platform/io_bus.h"
#include "platform/mpu401.h"
#include "platform/pic.h"
#include "platform/sb_dsp.h"
#include "tests/midimon/monitor_fixture.h"

namespace midimon {
namespace {

using testing_support::kAccepting;
using testing_support::kBanner;
using testing_support::kUartMode;
using testing_support::MonitorTest;
using testing_support::TestNotesText;

const std::string kNoteOn = "90h (NOTE ON), CHANNEL  1, NOTE#  60, VELOCITY  64\n";

// Received messages a run should decode, whatever the interface; "wait" lets the monitor drain
// what came before the key is struck.
const char kMessagesScript[] =
    "midi 90 3c 40\n"
    "midi 3c 00\n"
    "midi 80 3c 40 3c 40\n"
    "midi b0 07 64 3c 40\n"
    "midi fe\n"
    "midi f0 43 10\n"
    "midi 4c f7 e0 00 40\n"
    "midi 05 41\n"
    "wait 10\n"
    "key x\n";
const std::string kMessagesText =
    kNoteOn +
    "NOTE# 60, OFF\n"
    "80h (NOTE OFF), CHANNEL  1, NOTE#  60, VELOCITY  64\n"
    "NOTE# 60, OFF\n"
    "b0h (CONTROL CHG), CHANNEL  1, BYTE2   7, BYTE3 100\n"
    "NOTE# 60, VELOCITY  64\n"
    "DATA: fe\n"
    "\nSYSTEM EXCLUSIVE\nDATA: 43H\nDATA: 10H\nDATA: 4cH\nEND OF EXCLUSIVE\n\n"
    "e0h (PITCH BEND), CHANNEL  1, LSB  0, MSB 40\n"
    "PITCH BEND LSB 5, MSB: 41\n";

TEST_F(MonitorTest, MpuPolledRunFromBannerToMessages) {
  pc::Machine& m = StartMachine(kMessagesScript);
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(Output(), kBanner + kUartMode + TestNotesText(1) + kAccepting + kMessagesText);
  EXPECT_FALSE(m.mpu401().uart_mode()) << "shut-down resets the card";
}

TEST_F(MonitorTest, EachNoteTextComesJustBeforeItsNoteAndNotesLastASecond) {
  pc::Machine& m = StartMachine("key x\n");
  std::string log;  // console text and MIDI bytes in the order they happened
  con::SetOutputSink([&log](std::string_view text) { log += text; });
  m.mpu401().output().Listen([&log](uint8_t byte) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "[%02x]", byte);
    log += hex;
  });
  EXPECT_EQ(Run({"C3"}), 0);
  EXPECT_NE(log.find("\nPlaying a few notes on channel 3 ...   "
                     "C, [92][3c][40][92][3c][00]D, [92][3e][40][92][3e][00]"
                     "E, [92][40][40][92][40][00]F, [92][41][40][92][41][00]"
                     "G.\n\n[92][43][40][92][43][00]Accepting input"),
            std::string::npos)
      << log;

  // Trace lines are "<hundredths> mpu <byte>": each note-on is followed a second later by its
  // end, and the next note starts right then.
  std::vector<long> on_cs, off_cs;
  int index = 0;
  for (const std::string& line : m.trace().lines()) {
    if (line.find(" mpu ") == std::string::npos) continue;
    if (index % 6 == 2) on_cs.push_back(std::stol(line));
    if (index % 6 == 5) off_cs.push_back(std::stol(line));
    ++index;
  }
  ASSERT_EQ(on_cs.size(), 5u);
  ASSERT_EQ(off_cs.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(off_cs[i] - on_cs[i], 100) << "note " << i;
    if (i > 0) {
      EXPECT_EQ(on_cs[i], off_cs[i - 1]) << "note " << i;
    }
  }
}

TEST_F(MonitorTest, CardThatRefusesUartModeEndsTheRunWithStatusOne) {
  pc::Machine& m = StartMachine("key x\n");
  m.mpu401().SetRefusesUart(true);
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(Output(), kBanner + "\nUnable to put MIDI card in UART mode!\n\n");
  EXPECT_TRUE(TracedBytes("mpu").empty());
}

// The card's set-up waits a second after each reset for it to settle: on the real clock that
// costs no host time, and the machine's clock reads afterwards as if it had been waited.
TEST_F(MonitorTest, TheCardSettlesAtOnceOnTheRealClock) {
  using Host = std::chrono::steady_clock;
  pc::Machine& m = StartMachine("key x\n", [](pc::MachineConfig& config) {
    config.clock = pc::ClockMode::Real;
    config.midi_system = pc::MidiSystem::None;
  });
  const std::unique_ptr<MidiInterface> card = MakeInterface(*ParseOptions({}));
  const int64_t machine_before = m.clock().now_us();
  const auto host_before = Host::now();
  EXPECT_EQ(card->SetUp(), std::nullopt);
  const auto host_took = Host::now() - host_before;
  EXPECT_TRUE(m.mpu401().uart_mode());
  EXPECT_GE(m.clock().now_us() - machine_before, 2000000) << "two pauses of a second";
  EXPECT_LT(host_took, std::chrono::milliseconds(1000)) << "the pauses were waited";
  card->ShutDown();
}

TEST_F(MonitorTest, FilterHidesActiveSensing) {
  struct Case {
    std::vector<std::string> args;
    std::string text;
  };
  const Case cases[] = {
      {{"F"}, kNoteOn},
      {{}, "DATA: fe\n" + kNoteOn + "DATA: fe\nDATA: fe\n"},
  };
  for (const Case& c : cases) {
    StartMachine("midi fe\nmidi 90 3c 40 fe\nmidi fe\nwait 10\nkey x\n");
    EXPECT_EQ(Run(c.args), 0);
    EXPECT_EQ(Received(), c.text);
    TearDown();
  }
}

TEST_F(MonitorTest, SoundBlasterPolledRun) {
  pc::Machine& m = StartMachine(kMessagesScript);
  EXPECT_EQ(Run({"S"}), 0);
  EXPECT_EQ(Output(), kBanner + TestNotesText(1) + kAccepting + kMessagesText);
  const std::vector<std::string> sent = TracedBytes("dsp");
  ASSERT_EQ(sent.size(), 30u);
  EXPECT_EQ((std::vector<std::string>(sent.begin(), sent.begin() + 6)),
            (std::vector<std::string>{"90", "3c", "40", "90", "3c", "00"}));
  EXPECT_FALSE(m.sb_dsp().interrupt_reading());
}

TEST_F(MonitorTest, SoundBlasterHandlerKeepsSystemBytesFromTheLoop) {
  StartMachine("midi 90 3c 40 fe f8 f0 43 12 f7 3e 50\nwait 10\nkey x\n");
  EXPECT_EQ(Run({"S", "I5"}), 0);
  EXPECT_EQ(Received(), kNoteOn + "NOTE# 67, VELOCITY  18\nNOTE# 62, VELOCITY  80\n");
  EXPECT_EQ(TracedBytes("dsp").size(), 30u);
  EXPECT_EQ(pc::PortIn(0x21), 0xB8) << "the controller mask is restored";
}

// The monitor on each interrupt line it accepts: the first controller's lines, IRQ 2 (which an
// AT delivers through the second controller), and the second controller's lines 8 and 9.
class MpuInterruptLineTest : public MonitorTest, public ::testing::WithParamInterface<int> {};

TEST_P(MpuInterruptLineTest, DecodesWhatTheHandlerBufferedAndRestoresTheController) {
  const int line = GetParam();
  pc::Machine& m = StartMachine(kMessagesScript);
  const uint8_t master_before = pc::PortIn(0x21), slave_before = pc::PortIn(0xA1);
  EXPECT_EQ(Run({"I" + std::to_string(line)}), 0);
  EXPECT_EQ(Output(), kBanner + kUartMode + TestNotesText(1) + kAccepting + kMessagesText);
  EXPECT_EQ(pc::PortIn(0x21), master_before);
  EXPECT_EQ(pc::PortIn(0xA1), slave_before);

  // The card no longer raises the line: bytes it takes after the run request nothing.
  m.mpu401().Write(0x331, 0x3F);  // UART mode again, straight on the card
  const uint8_t note[] = {0x90, 0x3C, 0x40};
  m.midi_inputs().Deliver(note, sizeof note);
  pc::PortOut(0x20, 0x0A);  // read the request registers
  pc::PortOut(0xA0, 0x0A);
  EXPECT_EQ(pc::PortIn(0x20), 0);
  EXPECT_EQ(pc::PortIn(0xA0), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, MpuInterruptLineTest, ::testing::Values(2, 3, 5, 7, 8, 9));

TEST_F(MonitorTest, FullBufferKeepsTheFirstBytesAndLosesTheRest) {
  // 3000 clocks arrive at once, then 2500 active-sensing bytes while the first clock is shown:
  // the buffer ends with 4999 readable entries; the rest is lost without a word.
  std::ostringstream script;
  script << "midi";
  for (int i = 0; i < 3000; ++i) script << " f8";
  script << "\nmidi";
  for (int i = 0; i < 2500; ++i) script << " fe";
  script << "\nwait 1\nmidi 90 3c 40\nwait 10\nkey x\n";
  StartMachine(script.str());
  EXPECT_EQ(Run({"I5"}), 0);

  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += "DATA: f8\n";
  for (int i = 0; i < 1999; ++i) expected += "DATA: fe\n";
  expected += kNoteOn;  // the emptied buffer starts again from its first entry
  EXPECT_EQ(Received(), expected);
}

TEST_F(MonitorTest, InterruptModeTakesBytesArrivingFromAnotherThread) {
  // The script only keeps the machine running; the bytes and the key come from a device thread.
  pc::Machine& m = StartMachine("wait 86400000\n");
  const std::vector<uint8_t> stream = {0x90, 0x3C, 0x40, 0x80, 0x3C, 0x00, 0xB0,
                                       0x40, 0x7F, 0x3C, 0x40, 0xC1, 0x05};
  const std::string expected = kNoteOn +
                               "80h (NOTE OFF), CHANNEL  1, NOTE#  60, VELOCITY   0\n"
                               "b0h (CONTROL CHG), CHANNEL  1, BYTE2  64, BYTE3 127\n"
                               "NOTE# 60, VELOCITY  64\n"
                               "c1h (PGM CHG), CHANNEL  2, PATCH#   5\n";
  std::thread device([&] {
    WaitForOutput(kAccepting);
    for (uint8_t byte : stream) {
      m.midi_inputs().Deliver(&byte, 1);
      std::this_thread::yield();
    }
    WaitForOutput(expected);
    m.keyboard().Push(pc::KeyStroke{'x', 0});
  });
  const int status = Run({"I7"});
  device.join();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Received(), expected);
}

}  // namespace
}  // namespace midimon
