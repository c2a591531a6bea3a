// The command line: each option's rules applied left to right, the usage lines for anything
// else, and the channel and port options reaching the hardware in a real run.
#include <gtest/gtest.h>

#include "midimon/options.h"
#include "platform/mpu401.h"
#include "platform/sb_dsp.h"
#include "tests/midimon/monitor_fixture.h"

namespace midimon {
namespace {

using testing_support::kBanner;
using testing_support::MonitorTest;

// Each row is parsed from scratch, and fields a row doesn't name must still hold their defaults,
// so an option that disturbs another setting fails too.
TEST(OptionsTest, Table) {
  struct Case {
    std::vector<std::string> args;
    Settings expected;
  };
  // Starts from default Settings and applies one change, so a row spells out just the fields it is
  // about.
  auto with = [](auto change) {
    Settings s;
    change(s);
    return s;
  };
  const Case cases[] = {
      {{}, Settings{}},
      {{"C0"}, with([](Settings& s) { s.channel = 1; })},
      {{"C17"}, with([](Settings& s) { s.channel = 1; })},
      {{"C"}, with([](Settings& s) { s.channel = 1; })},
      {{"c16"}, with([](Settings& s) { s.channel = 16; })},
      {{"C5", "C10"}, with([](Settings& s) { s.channel = 10; })},
      {{"D300"}, with([](Settings& s) { s.mpu_port = 0x300; })},
      {{"D10"}, with([](Settings& s) { s.mpu_port = 0x330; })},
      {{"DFE"}, with([](Settings& s) { s.mpu_port = 0x330; })},
      {{"dff"}, with([](Settings& s) { s.mpu_port = 0xFF; })},
      {{"D"}, with([](Settings& s) { s.mpu_port = 0x330; })},
      {{"D12345"}, with([](Settings& s) { s.mpu_port = 0x330; })},
      {{"S", "D300"}, with([](Settings& s) {
         // After S, a D option sets the Sound Blaster port and leaves mpu_port alone. S also sets
         // the delay to 1000, which a later number can replace but an earlier one can't survive.
         s.sound_blaster = true, s.bus_delay_count = 1000, s.sb_port = 0x300;
       })},
      {{"S", "D10"}, with([](Settings& s) { s.sound_blaster = true, s.bus_delay_count = 1000; })},
      {{"D300", "S"}, with([](Settings& s) {
         // With D ahead of S the address has already gone to mpu_port, and sb_port keeps its
         // default.
         s.mpu_port = 0x300, s.sound_blaster = true, s.bus_delay_count = 1000;
       })},
      {{"250"}, with([](Settings& s) { s.bus_delay_count = 250; })},
      {{"250", "s"}, with([](Settings& s) { s.sound_blaster = true, s.bus_delay_count = 1000; })},
      {{"S", "250"}, with([](Settings& s) { s.sound_blaster = true, s.bus_delay_count = 250; })},
      {{"99999"}, with([](Settings& s) { s.bus_delay_count = 32767; })},
      {{"f"}, with([](Settings& s) { s.filter = true; })},
      {{"I5"}, with([](Settings& s) { s.interrupt_line = 5; })},
      {{"I9"}, with([](Settings& s) { s.interrupt_line = 9; })},
      {{"I1"}, with([](Settings& s) { s.interrupt_line = 0; })},
      {{"I10"}, with([](Settings& s) { s.interrupt_line = 0; })},
      {{"I7", "I"}, with([](Settings& s) { s.interrupt_line = 0; })},
      {{"K"}, with([](Settings& s) { s.midiator_port = 1, s.midiator_output = 1; })},
      {{"K2"}, with([](Settings& s) { s.midiator_port = 2, s.midiator_output = 1; })},
      {{"k23"}, with([](Settings& s) { s.midiator_port = 2, s.midiator_output = 3; })},
      {{"K14"}, with([](Settings& s) { s.midiator_port = 1, s.midiator_output = 4; })},
      {{"K15"}, with([](Settings& s) { s.midiator_port = 1, s.midiator_output = 1; })},
      {{"K9"}, with([](Settings& s) { s.midiator_port = 0, s.midiator_output = 1; })},
      {{"K23", "K"}, with([](Settings& s) { s.midiator_port = 1, s.midiator_output = 1; })},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const std::string& a : c.args) label += "[" + a + "]";
    const std::optional<Settings> got = ParseOptions(c.args);
    // Stops the whole table at a row that was refused, as the comparisons below dereference the
    // result.
    ASSERT_TRUE(got.has_value()) << label;
    const Settings& e = c.expected;
    EXPECT_EQ(got->bus_delay_count, e.bus_delay_count) << label;
    EXPECT_EQ(got->mpu_port, e.mpu_port) << label;
    EXPECT_EQ(got->sb_port, e.sb_port) << label;
    EXPECT_EQ(got->channel, e.channel) << label;
    EXPECT_EQ(got->filter, e.filter) << label;
    EXPECT_EQ(got->interrupt_line, e.interrupt_line) << label;
    EXPECT_EQ(got->midiator_port, e.midiator_port) << label;
    EXPECT_EQ(got->midiator_output, e.midiator_output) << label;
    EXPECT_EQ(got->sound_blaster, e.sound_blaster) << label;
  }
}

// Compared with the complete output, so the banner must not appear when the usage lines do.
const char kUsage[] =
    " Usage: \n\n"
    "   Dnnn  Specify port address (in hexadecimal)\n"
    "   Cnn   Specify MIDI channel (in decimal)\n"
    "   In    Force use of interrupts (n = interrupt)\n"
    "   Kn    Use KEY MIDIATOR (n = com port)\n"
    "   F     Filter out 0xFn messages\n"
    "   S     Use SOUNDBLASTER MIDI\n"
    "   nnnn  Specify a bus delay (in decimal)\n\n";

// One bad option is enough wherever it stands: C5 and S before Z don't start a run, nor does C5
// after Q. A lone 0 is refused too, not taken as a delay.
TEST_F(MonitorTest, AnyOtherOptionPrintsTheUsageLinesAndEndsWithStatusZero) {
  const std::vector<std::vector<std::string>> runs = {
      {"?"}, {"X"}, {"0"}, {"-h"}, {""}, {"C5", "S", "Z"}, {"Q", "C5"}};
  for (const std::vector<std::string>& args : runs) {
    StartMachine("key x\n");
    EXPECT_EQ(Run(args), 0) << args.front();
    EXPECT_EQ(Output(), kUsage) << args.front();
    EXPECT_TRUE(TracedBytes("mpu").empty()) << "no note was played";
    TearDown();
  }
}

TEST_F(MonitorTest, ChannelOptionPicksTheTestNotesChannel) {
  struct Case {
    std::string option;
    int channel;
    std::string status;
  };
  // The low half of the status byte is the channel minus one, so channel 10 gives 99 and channel
  // 16 gives 9f.
  const Case cases[] = {{"C0", 1, "90"}, {"C17", 1, "90"}, {"C10", 10, "99"}, {"c16", 16, "9f"}};
  for (const Case& c : cases) {
    StartMachine("key x\n");
    EXPECT_EQ(Run({c.option}), 0);
    EXPECT_NE(Output().find(testing_support::TestNotesText(c.channel)), std::string::npos)
        << c.option;
    const std::vector<std::string> bytes = TracedBytes("mpu");
    ASSERT_EQ(bytes.size(), 30u) << c.option;
    // Bytes come in threes with the status repeated, so a step of 3 visits the ten status bytes
    // among the 30.
    for (size_t i = 0; i < bytes.size(); i += 3) EXPECT_EQ(bytes[i], c.status) << c.option;
    TearDown();
  }
}

TEST_F(MonitorTest, PortOptionAddressesTheCardWhereItIsJumpered) {
  struct Case {
    std::vector<std::string> args;
    uint16_t mpu_base, dsp_base;
    size_t mpu_bytes, dsp_bytes;
  };
  // The bases say where the emulated cards sit, the arguments where the monitor looks. In the last
  // row the Sound Blaster isn't at the address used, so its notes reach neither card, yet the run
  // still ends with status 0.
  const Case cases[] = {
      {{"D300"}, 0x300, 0x220, 30, 0},
      {{}, 0x330, 0x220, 30, 0},
      {{"D10"}, 0x330, 0x220, 30, 0},
      {{"S", "D300"}, 0x330, 0x300, 0, 30},
      {{"D300", "S"}, 0x300, 0x220, 0, 30},
      {{"D300", "S"}, 0x300, 0x300, 0, 0},  // the Sound Blaster is still looked for at 0x220
  };
  for (const Case& c : cases) {
    // StartMachine replaces the previous machine, so this reference holds for one round only. The
    // cards are moved before Run, which is when the monitor addresses them.
    pc::Machine& m = StartMachine("key x\n");
    m.mpu401().SetBase(c.mpu_base);
    m.sb_dsp().SetBase(c.dsp_base);
    EXPECT_EQ(Run(c.args), 0);
    EXPECT_EQ(TracedBytes("mpu").size(), c.mpu_bytes);
    EXPECT_EQ(TracedBytes("dsp").size(), c.dsp_bytes);
    TearDown();
  }
}

// Unlike a misplaced Sound Blaster, an absent MPU-401 ends the run with status 1: the card stays
// at 0x330 while D300 looks at 0x300. The banner is already out by then, but no test notes are
// announced.
TEST_F(MonitorTest, MpuPortWithoutACardCannotEnterUartMode) {
  pc::Machine& m = StartMachine("key x\n");
  m.mpu401().SetBase(0x330);
  EXPECT_EQ(Run({"D300"}), 1);
  EXPECT_EQ(Output(), kBanner + "\nUnable to put MIDI card in UART mode!\n\n");
}

}  // namespace
}  // namespace midimon
