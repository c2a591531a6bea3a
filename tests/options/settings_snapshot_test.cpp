// The settings change test at quit: which changes count, and what the installed save hears.
#include <gtest/gtest.h>

#include <vector>

#include "core/handles.h"
#include "options/option_image.h"
#include "options/option_set.h"
#include "options/settings_snapshot.h"

namespace qlt {
namespace {

void SnapshotSetUpA() {}
void SnapshotSetUpB() {}
int16_t SnapshotAnswerMenu() { return 0; }
const char* const kSnapshotLabels[] = {"x", nullptr};

std::vector<int> heard;
void RecordSave(bool changed) { heard.push_back(changed ? 1 : 0); }

class SettingsSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearHandles();
    config_ = Send(OptionSetProc, "CREATE", "config").As<OptionSet>();
    config_->exerciseSetup = SnapshotSetUpA;
    SetHandle("config", Handle{OptionSetProc, config_});
    heard.clear();
    SetSettingsSaveAction(RecordSave);
  }
  void TearDown() override {
    SetSettingsSaveAction(nullptr);
    ClearSettingsSnapshot();
    ClearHandles();
    Send(OptionSetProc, "DESTROY", config_);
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
      {"item labels", [](OptionSet& o) { o.itemLabels = kSnapshotLabels; }, false},
      {"identity answer", [](OptionSet& o) { o.identityAnswer = SnapshotAnswerMenu; }, false},
      {"reserved 120-127", [](OptionSet& o) { o.reserved120[3] = 9; }, false},
      {"word 130", [](OptionSet& o) { o.reserved130 = 1; }, false},
      {"volume", [](OptionSet& o) { o.volume = 51; }, true},
      {"exercise", [](OptionSet& o) { o.exerciseSetup = SnapshotSetUpB; }, true},
      {"skill level", [](OptionSet& o) { o.skillLevel = 2; }, true},
      {"an interval", [](OptionSet& o) { o.intervals[0] = 1; }, true},
      {"exercise number", [](OptionSet& o) { o.exerciseNumber = 4; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionSet* fresh = Send(OptionSetProc, "CREATE", "config").As<OptionSet>();
    fresh->exerciseSetup = SnapshotSetUpA;
    *config_ = *fresh;
    Send(OptionSetProc, "DESTROY", fresh);
    TakeSettingsSnapshot();
    c.change(*config_);
    EXPECT_EQ(OptionsChangedSinceSnapshot(), c.counts);
  }
}

TEST_F(SettingsSnapshotTest, TheSaveHearsChangedOrNot) {
  TakeSettingsSnapshot();
  RunSettingsChangeTest();
  config_->exerciseSetup = SnapshotSetUpB;  // another exercise chosen
  RunSettingsChangeTest();
  config_->exerciseSetup = SnapshotSetUpA;  // and back
  RunSettingsChangeTest();
  EXPECT_EQ(heard, (std::vector<int>{0, 1, 0}));
}

// What the save at quit finds in "config": the image a settings file gets.
OptionImage saved{};
void RecordImage(bool) { saved = WriteOptionImage(*CurrentOptions(), ImageUse::File); }

// The run-time words are cleared in "config" itself before the test, so the file the save
// writes holds 0 there, whatever the last drill left.
TEST_F(SettingsSnapshotTest, TheSaveFindsTheRunTimeWordsCleared) {
  TakeSettingsSnapshot();
  config_->currentInversion = 3;
  config_->itemLabels = kSnapshotLabels;
  config_->identityAnswer = SnapshotAnswerMenu;
  config_->reserved120[2] = 7;
  config_->reserved130 = 5;
  config_->volume = 64;
  saved.fill(0xEE);
  SetSettingsSaveAction(RecordImage);
  RunSettingsChangeTest();
  EXPECT_EQ(ImageWord(saved, 43), 0);
  EXPECT_EQ(ImageWord(saved, 122), 0);
  EXPECT_EQ(ImageWord(saved, 130), 0);
  EXPECT_EQ(ImageWord(saved, 3), 64);
  EXPECT_EQ(config_->itemLabels, nullptr);
  EXPECT_EQ(config_->identityAnswer, nullptr);
  EXPECT_EQ(config_->exerciseSetup, SnapshotSetUpA);  // compared, and kept
}

}  // namespace
}  // namespace qlt
