// The settings change test at quit: which changes count, what it answers, and what it leaves in
// "config" for the save.
#include <gtest/gtest.h>

#include <vector>

#include "core/handles.h"
#include "options/option_image.h"
#include "options/option_set.h"
#include "options/settings_snapshot.h"
#include "tests/options/option_references.h"

namespace qlt {
namespace {

class SettingsSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearHandles();
    config_ = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    config_->exerciseSetup = testing::SetUpA;
    SetHandle("config", Handle{OptionSetProc, config_});
  }
  void TearDown() override {
    ClearSettingsSnapshot();
    ClearHandles();
    Send(OptionSetProc, msg::kDestroy, config_);
  }
  OptionSet* config_ = nullptr;
};

TEST_F(SettingsSnapshotTest, RunTimeWordsAreNotComparedEverythingElseIs) {
  struct Case {
    const char* name;
    void (*change)(OptionSet&);
    bool counts;
  };
  const Case cases[] = {
      {"nothing", [](OptionSet&) {}, false},
      {"current inversion", [](OptionSet& o) { o.currentInversion = 2; }, false},
      {"item labels", [](OptionSet& o) { o.itemLabels = testing::kLabels; }, false},
      {"identity answer", [](OptionSet& o) { o.identityAnswer = testing::AnswerMenu; }, false},
      {"reserved 120-127", [](OptionSet& o) { o.reserved120[3] = 9; }, false},
      {"word 130", [](OptionSet& o) { o.reserved130 = 1; }, false},
      {"volume", [](OptionSet& o) { o.volume = 51; }, true},
      {"exercise", [](OptionSet& o) { o.exerciseSetup = testing::SetUpB; }, true},
      {"skill level", [](OptionSet& o) { o.skillLevel = 2; }, true},
      {"an interval", [](OptionSet& o) { o.intervals[0] = 1; }, true},
      {"exercise number", [](OptionSet& o) { o.exerciseNumber = 4; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionSet* fresh = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    fresh->exerciseSetup = testing::SetUpA;
    *config_ = *fresh;
    Send(OptionSetProc, msg::kDestroy, fresh);
    TakeSettingsSnapshot();
    c.change(*config_);
    EXPECT_EQ(OptionsChangedSinceSnapshot(), c.counts);
  }
}

TEST_F(SettingsSnapshotTest, TheTestAnswersChangedOrNot) {
  TakeSettingsSnapshot();
  std::vector<int> answers;
  answers.push_back(RunSettingsChangeTest() ? 1 : 0);
  config_->exerciseSetup = testing::SetUpB;  // another exercise chosen
  answers.push_back(RunSettingsChangeTest() ? 1 : 0);
  config_->exerciseSetup = testing::SetUpA;  // and back
  answers.push_back(RunSettingsChangeTest() ? 1 : 0);
  EXPECT_EQ(answers, (std::vector<int>{0, 1, 0}));
}

// The run-time words are cleared in "config" itself before the test, so the file the save
// writes holds 0 there, whatever the last drill left.
TEST_F(SettingsSnapshotTest, TheSaveFindsTheRunTimeWordsCleared) {
  TakeSettingsSnapshot();
  config_->currentInversion = 3;
  config_->itemLabels = testing::kLabels;
  config_->identityAnswer = testing::AnswerMenu;
  config_->reserved120[2] = 7;
  config_->reserved130 = 5;
  config_->volume = 64;
  EXPECT_TRUE(RunSettingsChangeTest());
  // What the save then finds in "config": the image a settings file gets.
  const OptionImage saved = WriteOptionImage(*CurrentOptions(), ImageUse::File);
  EXPECT_EQ(ImageWord(saved, 43), 0);
  EXPECT_EQ(ImageWord(saved, 122), 0);
  EXPECT_EQ(ImageWord(saved, 130), 0);
  EXPECT_EQ(ImageWord(saved, 3), 64);
  EXPECT_EQ(config_->itemLabels, nullptr);
  EXPECT_EQ(config_->identityAnswer, nullptr);
  EXPECT_EQ(config_->exerciseSetup, testing::SetUpA);  // compared, and kept
}

}  // namespace
}  // namespace qlt
