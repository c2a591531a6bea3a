// The command line: each option word's effect on the global settings, in order.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/program_state.h"
#include "core/global_settings.h"
#include "platform/machine.h"

namespace qlt {
namespace {

// Feeds option words to ParseCommandLine and checks what they leave in globalSettings or in the
// returned CommandLine. The settings are global and outlive a parse, so SetUp resets them before
// each test, and a test that parses more than once resets them again in between; otherwise one
// case's flags would leak into the next. The machine scope is a member, so it is built before
// SetUp runs and the reset already happens on the test machine.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  pc::MachineScope scope_{pc::MachineConfig::TestMachine()};
};

struct PortCase {
  std::vector<std::string> words;
  int16_t midiPort;
  int16_t sbPort;
  int16_t mpuMode;
};

// Words act from left to right. Alone, D sets only midiPort, and D10 or a bare D gives 0x330.
// After S the port goes into both fields and D10 gives 0x220 instead. D220 before S leaves sbPort
// at 0, although mpuMode still becomes 0.
TEST_F(CommandLineTest, PortOptionDependsOnSoundBlasterComingFirst) {
  const PortCase cases[] = {
      {{"D300"}, 0x300, 0, 1},
      {{"D10"}, 0x330, 0, 1},
      {{"D"}, 0x330, 0, 1},
      {{"S", "D220"}, 0x220, 0x220, 0},
      {{"S", "D10"}, 0x220, 0x220, 0},
      {{"s", "d240"}, 0x240, 0x240, 0},
      {{"D220", "S"}, 0x220, 0, 0},
  };
  for (const PortCase& c : cases) {
    ResetProgramState();
    ParseCommandLine(c.words);
    // Only the first word labels a failure, so the two cases beginning with a capital S look
    // alike; front() also needs every case to have at least one word.
    SCOPED_TRACE(c.words.front());
    EXPECT_EQ(globalSettings.midiPort, c.midiPort);
    EXPECT_EQ(globalSettings.sbPort, c.sbPort);
    EXPECT_EQ(globalSettings.mpuMode, c.mpuMode);
  }
}

// A letter after E matters only when it is M in either case, so EGA equals E. In C V the later
// word wins, and no words at all force nothing.
TEST_F(CommandLineTest, DisplayForcing) {
  const std::pair<std::vector<std::string>, ForcedDisplay> cases[] = {
      {{"E"}, ForcedDisplay::Ega},      {{"EGA"}, ForcedDisplay::Ega},
      {{"EM"}, ForcedDisplay::EgaMono}, {{"Em"}, ForcedDisplay::EgaMono},
      {{"M"}, ForcedDisplay::Hercules}, {{"h"}, ForcedDisplay::Hercules},
      {{"C"}, ForcedDisplay::Cga},      {{"V"}, ForcedDisplay::Ega},
      {{"C", "V"}, ForcedDisplay::Ega}, {{}, ForcedDisplay::None},
  };
  for (const auto& [words, forced] : cases) {
    ResetProgramState();
    // The empty case has no words[0] to print, hence the check.
    EXPECT_EQ(ParseCommandLine(words).forced, forced) << (words.empty() ? "" : words[0]);
  }
}

TEST_F(CommandLineTest, FlagOptions) {
  struct FlagCase {
    std::string word;
    // A member pointer lets one loop check a different field in each row; it works because these
    // fields share the type int16_t.
    int16_t GlobalSettings::*field;
    int16_t value;
  };
  const FlagCase cases[] = {
      {"B", &GlobalSettings::blackAndWhite, 1},     {"I", &GlobalSettings::ignoreSoundHardware, 1},
      {"L", &GlobalSettings::echoAnswers, 1},       {"O", &GlobalSettings::forceMidiDetect, 1},
      {"P", &GlobalSettings::forcePrint, 1},        {"PP", &GlobalSettings::randomSingleNotes, 1},
      {"T", &GlobalSettings::midiThru, 1},          {"U", &GlobalSettings::skipUserSelection, 1},
      {"W", &GlobalSettings::inputSettleDelay, 50}, {"Z", &GlobalSettings::inputSettleDelay, 0},
      {"X", &GlobalSettings::noOkPopup, 1},         {"?", &GlobalSettings::pollTick, 1},
      {"120", &GlobalSettings::portWaitCount, 120}, {"7x", &GlobalSettings::portWaitCount, 7},
  };
  // A word that starts with a digit sets the wait count from its leading digits, so 7x gives 7.
  for (const FlagCase& c : cases) {
    ResetProgramState();
    const CommandLine line = ParseCommandLine({c.word});
    EXPECT_FALSE(line.exit) << c.word;
    EXPECT_EQ(globalSettings.*c.field, c.value) << c.word;
  }
  // P and PP set only their own flag.
  ResetProgramState();
  ParseCommandLine({"PP"});
  EXPECT_EQ(globalSettings.forcePrint, 0);
  // Without this reset the flag set by PP would still be 1 and the check after P would fail.
  ResetProgramState();
  ParseCommandLine({"P"});
  EXPECT_EQ(globalSettings.randomSingleNotes, 0);
}

TEST_F(CommandLineTest, SoundBlasterVariants) {
  ParseCommandLine({"S"});
  EXPECT_EQ(globalSettings.mpuMode, 0);
  EXPECT_EQ(globalSettings.sbMidiMode, 0);
  EXPECT_EQ(globalSettings.portWaitCount, 50);

  ResetProgramState();
  ParseCommandLine({"SM"});
  EXPECT_EQ(globalSettings.mpuMode, 0);
  EXPECT_EQ(globalSettings.sbMidiMode, 1);
  EXPECT_EQ(globalSettings.sbMidiInputOnly, 0);
  // The wait count after SM is held to a range, not to an exact figure as after S alone.
  EXPECT_GE(globalSettings.portWaitCount, 0);
  EXPECT_LE(globalSettings.portWaitCount, 15000);

  ResetProgramState();
  ParseCommandLine({"smi"});
  EXPECT_EQ(globalSettings.sbMidiMode, 1);
  EXPECT_EQ(globalSettings.sbMidiInputOnly, 1);

  // A third letter I counts on any word beginning with S.
  ResetProgramState();
  ParseCommandLine({"SXI"});
  EXPECT_EQ(globalSettings.sbMidiMode, 0);
  EXPECT_EQ(globalSettings.sbMidiInputOnly, 1);
}

// The first word that ends the program decides both output and status. In B R Q the exact match on
// the revision line shows that Q was never reported; in Q R the usage text appears with status 1
// and R is not reached.
TEST_F(CommandLineTest, RevisionEndsAtOnceAndUnknownOptionsFirstPrintUsage) {
  ::testing::internal::CaptureStdout();
  CommandLine line = ParseCommandLine({"B", "R", "Q"});
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(line.exit);
  EXPECT_EQ(line.exitStatus, 0);
  EXPECT_EQ(out, "\nCurrent revision: 1.00.24 (8/26/91)\n");

  ResetProgramState();
  ::testing::internal::CaptureStdout();
  line = ParseCommandLine({"Q", "R"});
  out = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(line.exit);
  EXPECT_EQ(line.exitStatus, 1);
  // Searching backwards from position 0 can match only at the start, so this tests that the output
  // begins with the text.
  EXPECT_EQ(out.rfind("Unrecognized command line option.\nUsage:  QLT  option option ...\n", 0),
            0u);
  EXPECT_NE(out.find("    V     force VGA display mode\n"), std::string::npos);
  EXPECT_EQ(out.find("revision:"), std::string::npos);
}

}  // namespace
}  // namespace qlt
