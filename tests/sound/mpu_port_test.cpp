// The MPU-401 byte operations: the command handshake with and without acknowledges, sending
// with and without dropping input, and ports where no interface answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_settings.h"
#include "platform/mpu401.h"
#include "sound/midi_input.h"
#include "sound/mpu_port.h"
#include "tests/sound/port_recorder.h"
#include "tests/sound/sound_fixture.h"

namespace qlt {
namespace {

using testing::PortRecorder;
using testing::SoundFixture;

TEST_F(SoundFixture, CommandsAgainstAnInterfaceThatNeverAcknowledges) {
  machine().mpu401().SetAcknowledges(false);
  // A reset is answered as acknowledged: in UART mode no interface acknowledges it.
  EXPECT_EQ(MpuCommand(kMpuReset), kMpuAcknowledge);
  EXPECT_EQ(MpuCommand(kMpuUartMode), -1);
}

TEST_F(SoundFixture, ResetAndUartModeAgainstAnAcknowledgingInterface) {
  EXPECT_EQ(MpuCommand(kMpuReset), kMpuAcknowledge);
  EXPECT_FALSE(machine().mpu401().uart_mode());
  Midi({0x90, 0x3C, 0x40});  // an interface out of UART mode takes no MIDI in
  EXPECT_EQ(MpuCommand(kMpuUartMode), kMpuAcknowledge);
  EXPECT_TRUE(machine().mpu401().uart_mode());
  EXPECT_EQ(MidiNextNote(), 0);
}

TEST_F(SoundFixture, CommandRetries16TimesAndWaitsForTheAcknowledge) {
  constexpr uint16_t kPort = 0x300;
  globalSettings.midiPort = kPort;
  // Ready to take a command, nothing ever to read.
  PortRecorder mpu{{{kPort, 0xFF}, {kPort + 1, 0x80}}};
  EXPECT_EQ(MpuCommand(kMpuUartMode), -1);
  EXPECT_EQ(mpu.writes().size(), 16u);
  for (const auto& [port, value] : mpu.writes()) {
    EXPECT_EQ(port, kPort + 1);
    EXPECT_EQ(value, kMpuUartMode);
  }
  EXPECT_EQ(mpu.reads_of(kPort), 0);
  // Dropping input first (16 status reads), then per attempt: one ready check and 20 tries to
  // read the acknowledge, each of 16 status reads.
  EXPECT_EQ(mpu.reads_of(kPort + 1), 16 + 16 * (1 + 20 * 16));
}

TEST_F(SoundFixture, SendDropsWaitingInputButEchoKeepsIt) {
  Midi({0x90, 0x3C, 0x40});
  EXPECT_EQ(MpuEchoByte(0x99), 0x99);
  EXPECT_EQ(MidiNextNote(), 60);
  Midi({0x90, 0x3E, 0x40});
  EXPECT_EQ(MpuSendData(0x91), 0x91);
  EXPECT_EQ(MidiNextNote(), 0);
  EXPECT_EQ(Traced("mpu"), (std::vector<std::string>{"99", "91"}));
}

TEST_F(SoundFixture, OperationsFollowMidiPort) {
  globalSettings.midiPort = 0x300;  // nothing there: an empty bus reads 0xFF
  EXPECT_EQ(MpuCanWrite(), 0);
  EXPECT_EQ(MpuHasData(), 0);
  EXPECT_EQ(MpuReadByte(), -1);
  EXPECT_EQ(MpuSendData(0x90), -1);
  EXPECT_EQ(MpuEchoByte(0x90), -1);
  EXPECT_EQ(MpuCommand(kMpuUartMode), -1);
  MpuDrain();
  EXPECT_TRUE(Traced("mpu").empty());

  machine().mpu401().SetBase(0x300);
  EXPECT_EQ(MpuSendData(0x90), 0x90);
  EXPECT_EQ(Traced("mpu"), (std::vector<std::string>{"90"}));
}

}  // namespace
}  // namespace qlt
