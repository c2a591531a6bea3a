// The skill levels: the preset table, the fields a level leaves alone, and the overwrite
// question answered through the test machine.
#include <gtest/gtest.h>

#include <string>

#include "core/handles.h"
#include "options/level_menu.h"
#include "options/option_image.h"
#include "options/option_set.h"
#include "tests/app/shell_screen.h"

namespace qlt {
namespace {

using testing::AnswerButton;
using testing::Point;
using testing::setupCalls;
using testing::ShellScreen;

// The caller owns the record and must hand it back with msg::kDestroy, as the tests here do before
// they end.
OptionSet* NewDefaultOptions() {
  return Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
}

// Writes one character per element, so {1, 0, 0, 0} becomes "1000" and a failed comparison shows
// which position differs. A nonzero value of another size also reads as '1', so the exact value is
// not tested.
template <size_t N>
std::string On(const std::array<int16_t, N>& flags) {
  std::string on;
  for (int16_t flag : flags) on += flag ? '1' : '0';
  return on;
}

TEST(SkillLevels, PresetTableColumns) {
  struct Column {
    int level;
    int16_t melodyLength, highNote, lowNote;
    const char *inversions, *movingRoot, *scaleDegrees, *triads, *sevenths, *ninths, *elevenths,
        *thirteenths, *scales, *intervals;
  };
  // Each string needs as many characters as its array has elements, because On() writes one for
  // each; a string that is too short fails even if its flags are right.
  const Column columns[] = {
      {1, 3, 71, 60, "1000", "00000000", "100010010001", "11100", "1110000000", "11100", "11100",
       "111000", "10000101100000", "000100100010"},
      {2, 4, 72, 60, "1000", "00000000", "101011010101", "11110", "1111000000", "11110", "11110",
       "111100", "11100101100000", "010110100010"},
      {3, 6, 72, 54, "1000", "00000000", "101111010101", "11110", "1111100000", "11111", "11111",
       "111110", "11111111100000", "010110101011"},
      {4, 6, 72, 54, "1100", "11000000", "101111011101", "11111", "1111111000", "11111", "11111",
       "111111", "11111111111000", "011110101111"},
      {5, 8, 72, 48, "1100", "11011101", "101111111101", "11111", "1111111110", "11111", "11111",
       "111111", "11111111111111", "011111111111"},
      {6, 12, 72, 48, "1110", "11111111", "111111111111", "11111", "1111111111", "11111", "11111",
       "111111", "11111111111111", "111111111111"},
  };
  for (const Column& c : columns) {
    SCOPED_TRACE(c.level);
    OptionSet* o = NewDefaultOptions();
    // These three fields start out nonzero so that the zeros expected below prove that
    // ApplyLevelPresets wrote them. On an untouched record a preset that forgot them could pass
    // unnoticed.
    o->arpeggiate.fill(1);
    o->reserved25.fill(7);
    o->currentInversion = 2;
    ApplyLevelPresets(*o, c.level);
    EXPECT_EQ(o->melodyLength, c.melodyLength);
    EXPECT_EQ(o->highNote, c.highNote);
    EXPECT_EQ(o->lowNote, c.lowNote);
    EXPECT_EQ(o->rootNote, 60);
    EXPECT_EQ(On(o->inversions), c.inversions);
    EXPECT_EQ(On(o->arpeggiate), "000000");
    EXPECT_EQ(On(o->movingRoot), c.movingRoot);
    EXPECT_EQ(On(o->scaleDegrees), c.scaleDegrees);
    EXPECT_EQ(On(o->triads), c.triads);
    EXPECT_EQ(On(o->sevenths), c.sevenths);
    EXPECT_EQ(On(o->ninths), c.ninths);
    EXPECT_EQ(On(o->elevenths), c.elevenths);
    EXPECT_EQ(On(o->thirteenths), c.thirteenths);
    EXPECT_EQ(On(o->scales), c.scales);
    EXPECT_EQ(On(o->intervals), c.intervals);
    EXPECT_EQ(o->currentInversion, 0);
    // Words 25-30 are cleared by the levels 2-6 only; the default options leave them.
    EXPECT_EQ(o->reserved25[0], c.level == 1 ? 7 : 0);
    EXPECT_EQ(o->skillLevel, 0);  // the caller records the level
    Send(OptionSetProc, msg::kDestroy, o);
  }
}

TEST(SkillLevels, NewRecordIsLevelOneWithItsOwnDefaults) {
  OptionSet* o = NewDefaultOptions();
  OptionSet* level1 = NewDefaultOptions();
  // Level 6 goes first so that level 1 has to take back what it changed, such as melodyLength from
  // 12 to 3 and lowNote from 48 to 60. A field that level 1 failed to reset would make the two
  // images differ.
  ApplyLevelPresets(*level1, 6);
  ApplyLevelPresets(*level1, 1);
  EXPECT_EQ(WriteOptionImage(*o, ImageUse::File), WriteOptionImage(*level1, ImageUse::File));
  EXPECT_EQ(o->skillLevel, 0);
  Send(OptionSetProc, msg::kDestroy, o);
  Send(OptionSetProc, msg::kDestroy, level1);
}

// The level menu below the Level entry at (214, 46) on the 640 x 350 screen: items of 15
// characters from (218, 50), 13 pixels apart.
Point LevelItem(int level) { return {260, 57 + 13 * (level - 1)}; }

// AnswerButton gets this array without a count, so the closing nullptr marks its end.
const char* const kQuestion[] = {
    " This action will overwrite all ", " all of your current options.   ",
    " Would you like to proceed with ", " the changes?                   ", nullptr};

// The line break ends the command, so clicks can be joined with + into one script.
std::string Click(Point p) {
  return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// Levels through the menu: YES applies the level and sets the exercise up again; NO keeps every
// field, the level recorded before and the exercise as it was.
TEST(SkillLevels, TheQuestionDecides) {
  const Point six = LevelItem(6);
  const Point one = LevelItem(1);
  Point yes6, no1, yes1;
  {
    // The script is a constructor argument of ShellScreen, so the button positions must be known
    // before the shell exists. The measuring screen lives only in this block and is gone when the
    // shell is built.
    testing::ToolkitScreen measure;
    yes6 = AnswerButton(six.x, six.y, kQuestion, true);
    yes1 = AnswerButton(one.x, one.y, kQuestion, true);
    no1 = AnswerButton(one.x, one.y, kQuestion, false);
  }
  // Level 6 YES, then Level 1 NO, then Level 1 YES.
  const std::string level = "click 240 34\n";
  // Each round takes three clicks: open the menu, pick the level, answer the question.
  const std::string script = level + Click(six) + Click(yes6) + level + Click(one) + Click(no1) +
                             level + Click(one) + Click(yes1);
  ShellScreen shell({}, script);
  OptionSet* o = shell.config();
  // These values differ from what the levels should leave alone by default, so a level that reset
  // one of them would show in the image comparison at the end.
  o->volume = 77;
  o->duration = 33;
  o->midiChannel = 5;
  o->countdown = 7;
  o->showFirstNote = 0;
  o->useInternalSpeaker = 1;
  o->drillsPerExercise = 40;
  o->instrument = 0;
  OptionSet* expected = NewDefaultOptions();
  *static_cast<Object*>(expected) = *o;
  // The copy is made before the main loop runs, so what the clicks change in the shell's record
  // does not reach the expected one.
  ReadOptionImage(*expected, WriteOptionImage(*o, ImageUse::File));
  // Only the level has to be changed by hand: the preset fields still hold their defaults, which
  // equal level 1, and the last YES brings the shell's record back to those from level 6.
  expected->skillLevel = 1;
  // The counter lives outside this test, so only the difference from here on counts.
  const int before = setupCalls[1];
  shell.ShowAll();

  EXPECT_EQ(shell.RunMainLoop(), 3);
  EXPECT_EQ(o->skillLevel, 1);
  EXPECT_EQ(WriteOptionImage(*o, ImageUse::File), WriteOptionImage(*expected, ImageUse::File));
  EXPECT_EQ(o->exerciseSetup, expected->exerciseSetup);  // still the Melody exercise
  // This count is what exposes a NO that applies the level: the YES after it sets level 1 anyway,
  // so the final record would look the same, but there would be 3 setups instead of 2.
  EXPECT_EQ(setupCalls[1] - before, 2);                  // after each YES, not after NO
  Send(OptionSetProc, msg::kDestroy, expected);
}

TEST(SkillLevels, NoKeepsEverything) {
  const Point three = LevelItem(3);
  Point no;
  {
    testing::ToolkitScreen measure;
    no = AnswerButton(three.x, three.y, kQuestion, false);
  }
  ShellScreen shell({}, "click 240 34\n" + Click(three) + Click(no));
  OptionSet* o = shell.config();
  // A melodyLength of 9 belongs to no level (level 5 gives 8, level 3 gives 6), so applying either
  // one would change the image taken next.
  o->skillLevel = 5;
  o->melodyLength = 9;
  const OptionImage before = WriteOptionImage(*o, ImageUse::Snapshot);
  const int setups = setupCalls[1];
  shell.ShowAll();
  EXPECT_EQ(shell.RunMainLoop(), 3);
  EXPECT_EQ(WriteOptionImage(*o, ImageUse::Snapshot), before);
  EXPECT_EQ(o->skillLevel, 5);
  EXPECT_EQ(setupCalls[1], setups);
}

}  // namespace
}  // namespace qlt
