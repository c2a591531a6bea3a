// The MIDI note parser on both input ports: note-ons on any channel, running status, messages
// split across polls, real-time bytes, other messages, overrun, MIDI Thru and the flush.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_settings.h"
#include "sound/dsp_midi.h"
#include "sound/midi_input.h"
#include "tests/sound/sound_fixture.h"

namespace qlt {
namespace {

using testing::SoundFixture;
using testing::SoundRig;
using Bytes = std::vector<uint8_t>;

struct Arrival {
  Bytes bytes;                 // delivered to both ports at once
  std::vector<int16_t> polls;  // what successive parser calls answer afterwards
};

struct ParserCase {
  const char* name;
  std::vector<Arrival> arrivals;
};

const ParserCase kParserCases[] = {
    {"note-on on any channel", {{{0x93, 0x3C, 0x40}, {60, 0}}}},
    {"running status", {{{0x90, 0x3C, 0x40, 0x3E, 0x40}, {60, 62, 0}}}},
    {"velocity 0 and note-off give nothing", {{{0x90, 0x3C, 0x00, 0x80, 0x3C, 0x40}, {0, 0, 0}}}},
    {"note-off running status gives nothing", {{{0x80, 0x3C, 0x40, 0x3E, 0x40}, {0, 0, 0}}}},
    {"velocity arrives later", {{{0x90, 0x3C}, {0, 0}}, {{0x40}, {60, 0}}}},
    {"byte by byte", {{{0x9F}, {0}}, {{0x3C}, {0}}, {{0x40}, {60, 0}}}},
    {"running-status pair split", {{{0x90, 0x3C, 0x40, 0x3E}, {60, 0}}, {{0x40}, {62, 0}}}},
    {"clock and active sensing inside a note-on",
     {{{0xF8, 0x90, 0xF8, 0x3C, 0xFE, 0x40, 0xF8}, {60, 0}}}},
    {"pitch bend takes over running status",
     {{{0xE0, 0x00, 0x40, 0x3C, 0x40, 0x90, 0x3E, 0x40}, {0, 0, 62, 0}}}},
    {"channel pressure keeps running status",
     {{{0x90, 0x3C, 0x40, 0xD0, 0x20, 0x3E, 0x40}, {60, 0, 62, 0}}}},
    {"channel pressure value arrives later",
     {{{0x90, 0x3C, 0x40, 0xD0}, {60, 0, 0}}, {{0x20, 0x3E, 0x40}, {0, 62}}}},
    // Control change is consumed alone; its data then reads as a note-on under running status.
    {"control change data under running status",
     {{{0x90, 0x3C, 0x40, 0xB0, 0x07, 0x64}, {60, 0, 7, 0}}}},
    {"control change data under note-off status",
     {{{0x80, 0x3C, 0x40, 0xB0, 0x07, 0x64}, {0, 0, 0, 0}}}},
    // A status byte where a data byte belongs abandons the cut-off message and starts its own.
    {"status byte interrupts a message", {{{0x90, 0x3C, 0x91, 0x3E, 0x40}, {0, 62, 0}}}},
    {"status byte interrupts running status",
     {{{0x90, 0x3C, 0x40, 0x3E, 0x92, 0x45, 0x40}, {60, 0, 69, 0}}}},
};

enum class Port { Mpu, Dsp };

class MidiParserTest : public SoundFixture,
                       public ::testing::WithParamInterface<std::tuple<ParserCase, Port>> {
 protected:
  int16_t NextNote(Port port) { return port == Port::Mpu ? MidiNextNote() : DspMidiNextNote(); }
};

TEST_P(MidiParserTest, AnswersTheNotesOfNoteOns) {
  const auto& [c, port] = GetParam();
  int arrival = 0;
  for (const Arrival& a : c.arrivals) {
    Midi(a.bytes);
    for (size_t i = 0; i < a.polls.size(); ++i) {
      EXPECT_EQ(NextNote(port), a.polls[i]) << "arrival " << arrival << ", poll " << i;
    }
    ++arrival;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MidiParserTest,
                         ::testing::Combine(::testing::ValuesIn(kParserCases),
                                            ::testing::Values(Port::Mpu, Port::Dsp)),
                         [](const ::testing::TestParamInfo<MidiParserTest::ParamType>& caseInfo) {
                           std::string name = std::get<0>(caseInfo.param).name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name +
                                  (std::get<1>(caseInfo.param) == Port::Mpu ? "_mpu" : "_dsp");
                         });

// 0x90, then 248 running-status note-ons, then a note-on whose velocity is the last byte of a
// burst that overruns the buffer.
Bytes OverrunBurst(std::vector<int16_t>& notes) {
  Bytes burst{0x90};
  for (int i = 0; i < 248; ++i) {
    const auto note = static_cast<uint8_t>(1 + i % 120);
    burst.push_back(note);
    burst.push_back(0x40);
    notes.push_back(note);
  }
  burst.push_back(0x90);
  burst.push_back(0x3C);                                // entry 498: the first 499 bytes end here
  for (int i = 0; i < 100; ++i) burst.push_back(0x00);  // each replaces the one before it
  burst.push_back(0x50);                                // the latest byte: the note-on's velocity
  notes.push_back(0x3C);
  return burst;
}

TEST(MidiOverrun, KeepsTheFirst499BytesAndTheLatestThenRecovers) {
  for (const bool mpu : {true, false}) {
    SCOPED_TRACE(mpu ? "mpu" : "dsp");
    SoundRig rig;
    auto next = [mpu] { return mpu ? MidiNextNote() : DspMidiNextNote(); };
    std::vector<int16_t> expected;
    rig.Midi(OverrunBurst(expected));
    std::vector<int16_t> got;
    for (size_t i = 0; i < expected.size(); ++i) got.push_back(next());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(next(), 0);
    rig.Midi({0x3E, 0x40});  // running status survives; the buffer starts again at its front
    EXPECT_EQ(next(), 62);
  }
}

TEST(MidiOverrun, AMessageCutOffInAFullBufferIsDroppedSoInputFlowsAgain) {
  SoundRig rig;
  Bytes burst{0x90};
  for (int i = 0; i < 249; ++i) {
    burst.push_back(0x30);
    burst.push_back(0x40);
  }
  burst.push_back(0x90);  // replaces nothing held: lands in the last entry, a lone status
  rig.Midi(burst);
  for (int i = 0; i < 249; ++i) ASSERT_EQ(MidiNextNote(), 0x30) << i;
  EXPECT_EQ(MidiNextNote(), 0);
  rig.Midi({0x90, 0x3C, 0x40});
  EXPECT_EQ(MidiNextNote(), 60);
}

TEST_F(SoundFixture, MidiThruEchoesEveryByteBelowF0InArrivalOrder) {
  globalSettings.midiThru = 1;
  Midi({0x90, 0xF8, 0x3C, 0xFE, 0x40, 0xB0, 0x07, 0x64, 0xF0, 0x7E, 0xF7, 0x45});
  EXPECT_EQ(MidiNextNote(), 60);
  const std::vector<std::string> echoed{"90", "3c", "40", "b0", "07", "64", "7e", "45"};
  EXPECT_EQ(Traced("mpu"), echoed);
  // Parsing what is already buffered echoes nothing again; a new byte is echoed when taken in.
  EXPECT_EQ(MidiNextNote(), 0);     // the control change, alone
  EXPECT_EQ(MidiNextNote(), 7);     // its data under running status
  EXPECT_EQ(MidiNextNote(), 0x7E);  // the data of the system exclusive message
  EXPECT_EQ(Traced("mpu"), echoed);
  Midi({0x3C});
  EXPECT_EQ(MidiNextNote(), 0);
  EXPECT_EQ(Traced("mpu").size(), echoed.size() + 1);
  // The Sound Blaster port got the same bytes and never echoes.
  EXPECT_EQ(DspMidiNextNote(), 60);
  EXPECT_EQ(Traced("mpu").size(), echoed.size() + 1);
  EXPECT_TRUE(Traced("dsp").empty());
}

TEST_F(SoundFixture, WithoutMidiThruNothingIsEchoed) {
  Midi({0x90, 0x3C, 0x40});
  EXPECT_EQ(MidiNextNote(), 60);
  EXPECT_TRUE(Traced("mpu").empty());
}

TEST_F(SoundFixture, FlushDropsWaitingAndBufferedBytesAndRestoresRunningStatus) {
  globalSettings.midiThru = 1;
  Midi({0x80, 0x3C, 0x40, 0x3C});
  EXPECT_EQ(MidiNextNote(), 0);  // the note-off; running status 0x80, 0x3C stays buffered
  Midi({0x45, 0x40});            // still waiting in the interface
  const size_t echoedBefore = Traced("mpu").size();
  MidiInputFlush();
  const std::vector<std::string> echoed = Traced("mpu");
  const std::vector<std::string> flushed(echoed.begin() + static_cast<long>(echoedBefore),
                                         echoed.end());
  EXPECT_EQ(flushed, (std::vector<std::string>{"45", "40"}));
  Midi({0x3E, 0x40});
  EXPECT_EQ(MidiNextNote(), 62);
  EXPECT_EQ(MidiNextNote(), 0);
}

TEST_F(SoundFixture, DspResetInputEmptiesPortAndBuffer) {
  Midi({0x80, 0x3C, 0x40, 0x3C});
  EXPECT_EQ(DspMidiNextNote(), 0);  // the note-off; running status 0x80, 0x3C stays buffered
  Midi({0x45, 0x40});               // still waiting at the port
  DspMidiResetInput();
  Midi({0x3E, 0x40});
  EXPECT_EQ(DspMidiNextNote(), 62);
  EXPECT_EQ(DspMidiNextNote(), 0);
}

}  // namespace
}  // namespace qlt
