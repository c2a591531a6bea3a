// The DSP's MIDI port byte operations: the command bytes around each write and read, the
// remembered direction, a DSP that stays busy, and a port where no card answers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/global_settings.h"
#include "sound/dsp_midi.h"
#include "sound/midi_input.h"
#include "tests/sound/port_recorder.h"
#include "tests/sound/sound_fixture.h"

namespace qlt {
namespace {

using testing::PortRecorder;
using testing::SoundFixture;
using Writes = std::vector<std::pair<uint16_t, uint8_t>>;

constexpr uint16_t kBase = 0x240;
constexpr uint16_t kWritePort = kBase + 0x0C, kDataPort = kBase + 0x0A, kStatusPort = kBase + 0x0E;

class DspMidiTest : public SoundFixture {
 protected:
  DspMidiTest() { sbBasePort = kBase; }
  // Ready to take bytes, one byte (0x3C) waiting.
  PortRecorder dsp{{{kWritePort, 0x7F}, {kDataPort, 0x3C}, {kStatusPort, 0x80}}};
};

TEST_F(DspMidiTest, CommandBytesFollowTheDirectionOfTransfer) {
  EXPECT_EQ(DspMidiWrite(0x90), 0x90);
  EXPECT_EQ(DspMidiWrite(0x3C), 0x3C);
  EXPECT_EQ(globalSettings.dspMidiDirection, 0x38);
  EXPECT_EQ(DspMidiRead(), 0x3C);
  EXPECT_EQ(DspMidiRead(), 0x3C);
  EXPECT_EQ(globalSettings.dspMidiDirection, 0x30);
  EXPECT_EQ(DspMidiWrite(0x40), 0x40);
  const Writes expected{{kWritePort, 0x38}, {kWritePort, 0x90}, {kWritePort, 0x38},
                        {kWritePort, 0x3C}, {kWritePort, 0x30}, {kWritePort, 0x38},
                        {kWritePort, 0x40}};
  EXPECT_EQ(dsp.writes(), expected);
}

TEST_F(DspMidiTest, BusyOrSilentPortsAnswerMinusOneAfter16StatusReads) {
  dsp.SetRead(kWritePort, 0x80);  // busy for good
  EXPECT_EQ(DspMidiWrite(0x90), -1);
  EXPECT_EQ(dsp.writes(), (Writes{{kWritePort, 0x38}}));
  EXPECT_EQ(dsp.reads_of(kWritePort), 16);

  dsp.SetRead(kStatusPort, 0x00);  // nothing received
  EXPECT_EQ(DspMidiRead(), -1);
  EXPECT_EQ(dsp.reads_of(kStatusPort), 16);
  EXPECT_EQ(dsp.reads_of(kDataPort), 0);
}

// Status and data 0xFF: no card behind the port. Each drain stops at its first byte; taking the
// drain's thousands of bytes, each with a port wait (half a millisecond under option SM), froze
// the program.
TEST_F(DspMidiTest, AnEmptyBusEndsEachDrainAtItsFirstByte) {
  dsp.SetRead(kStatusPort, 0xFF);
  dsp.SetRead(kDataPort, 0xFF);
  EXPECT_EQ(DspMidiNextNote(), 0);
  EXPECT_EQ(dsp.reads_of(kDataPort), 1);
  DspMidiResetInput();
  EXPECT_EQ(dsp.reads_of(kDataPort), 2);
}

TEST_F(SoundFixture, APortWithoutACardGivesNoNotesAndDoesNotHang) {
  // An empty bus reads 0xFF: "a byte waits" for ever, and every byte is 0xFF.
  sbBasePort = 0x280;
  EXPECT_EQ(DspMidiWrite(0x90), -1);
  EXPECT_EQ(DspMidiNextNote(), 0);
  DspMidiResetInput();
  EXPECT_EQ(DspMidiNextNote(), 0);
}

TEST_F(SoundFixture, WritesReachTheDspMidiOutput) {
  for (int16_t b : {0x90, 0x3C, 0x40}) EXPECT_EQ(DspMidiWrite(b), b);
  EXPECT_EQ(Traced("dsp"), (std::vector<std::string>{"90", "3c", "40"}));
}

}  // namespace
}  // namespace qlt
