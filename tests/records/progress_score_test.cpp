// The progress score and the response-time average.
#include <gtest/gtest.h>

#include <cmath>

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/note_sequence.h"
#include "options/exercise_setups.h"
#include "options/option_set.h"
#include "records/progress_score.h"
#include "records/run_facts.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

OptionSet Defaults() {
  OptionSet o;
  ApplyDefaultOptions(o);
  // A first note that is shown costs a factor of 0.8 in the exercises that count it, so the cases
  // that expect a full score there set this back to 0.
  o.showFirstNote = 1;
  o.drillsPerExercise = 10;
  return o;
}

// A run of ten right answers without a mistake. The mean is in hundredths of a second, so the
// default of 20 is 0.2 s, the fastest time that still raises the score.
ScoreInputs AllRight(int16_t exercise, int16_t mean = 20) {
  ScoreInputs in;
  in.exercise = exercise;
  in.counters = {10, 0, 10, 0};
  in.meanResponse = mean;
  in.soundCard = true;
  return in;
}

// Each case changes one thing from a setup whose factors are known, so a wrong score points to one
// factor. The expected values are cast to int16_t because the score drops its fraction: the melody
// of 16 gives 1040, which also shows that scores are not capped at 1000, and the melody of 4 gives
// 735.
TEST(ProgressScore, EveryFactorInItsPlace) {
  OptionSet best = Defaults();
  best.intervals.fill(1);
  best.movingRoot.fill(1);
  best.showFirstNote = 0;
  OptionSet range24 = Defaults();
  range24.lowNote = 48;
  range24.highNote = 72;
  range24.scaleDegrees.fill(1);
  OptionSet zeroWidth = range24;
  zeroWidth.highNote = 48;
  OptionSet melody16 = range24;
  melody16.melodyLength = 16;
  melody16.movingRoot.fill(1);
  melody16.showFirstNote = 0;
  OptionSet melody4 = melody16;
  melody4.melodyLength = 4;
  struct Case {
    const char* what;
    OptionSet options;
    ScoreInputs in;
    int16_t score;
  };
  // Takes the inputs by value, so the change reaches only the copy used in that row.
  auto with = [](ScoreInputs in, auto change) {
    change(in);
    return in;
  };
  const Case cases[] = {
      {"interval composition, all right, fast, all in, moving roots, first note hidden, MPU", best,
       AllRight(2), 1000},
      {"a range of 24 and all twelve notes: Fr = Fn = 1", range24, AllRight(0), 1000},
      {"a range of zero width scores nothing", zeroWidth, AllRight(0), 0},
      {"melody of 16", melody16, AllRight(1), int16_t(1000 * std::sqrt(13.0 / 12))},
      {"a shorter melody scores less", melody4, AllRight(1),
       int16_t(1000 * std::sqrt(13.0 / 12) * std::pow(0.25, 0.25))},
      {"the PC speaker: 0.9", best, with(AllRight(2), [](ScoreInputs& i) { i.soundCard = false; }),
       900},
      {"mean 0 counts as fastest", best, AllRight(2, 0), 1000},
      {"faster than 0.2 s is capped", best, AllRight(2, 5), 1000},
      {"1 s or slower earns the floor", best, AllRight(2, 500), int16_t(1000 * std::sqrt(0.2))},
      {"0.4 s", best, AllRight(2, 40), int16_t(1000 * std::sqrt(0.5))},
      {"mistakes count twice", best,
       with(AllRight(2),
            [](ScoreInputs& i) {
              i.counters = {8, 2, 10, 0};
            }),
       int16_t(1000 * (8.0 / 12) * (8.0 / 12))},
      {"nothing answered scores 0 (not a division by zero)", best,
       with(AllRight(2), [](ScoreInputs& i) { i.counters = {}; }), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ProgressScore(c.in, c.options), c.score);
  }
}

TEST(ProgressScore, FamilyFactorsOfTheChordExercises) {
  OptionSet o = Defaults();  // level 1: 3 of 5 triads, root only, no moving roots
  // Triad composition: sqrt(3/5) content, (1 + 10) / 14 inversions, 0.9 fixed root, 0.8 shown.
  const double composed = 1000 * std::sqrt(3.0 / 5) * 0.9 * 0.8 * (11.0 / 14);
  EXPECT_EQ(ProgressScore(AllRight(3), o), int16_t(composed));
  // The identity exercise has no first-note factor.
  EXPECT_EQ(ProgressScore(AllRight(10), o), int16_t(composed / 0.8));
  // Scales: 4 of 14.
  EXPECT_EQ(ProgressScore(AllRight(15), o), int16_t(1000 * std::sqrt(4.0 / 14) * 0.9));
}

void Sequence() {}

TEST(ResponseTime, TheDivisorCountsTheNotesOfTheDrillAndTheAnswer) {
  testing::ToolkitScreen screen;
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  SetHandle("config", Handle{OptionSetProc, options});
  // A reference, so the two assignments below change the installed table itself. The exercise is
  // then chosen by giving the options the same function pointer as a table entry, which is why the
  // two entries need different functions.
  ExerciseSetupTable& setups = InstalledWiring().exerciseSetups;
  setups[2] = +[] {};
  setups[9] = Sequence;
  NoteSequence drill;  // the drill in "main sequence": two notes
  drill.count = 2;
  SetHandle("main sequence", Handle{nullptr, &drill});

  options->exerciseSetup = setups[2];  // playback: drill notes + answer notes - 1
  // Two notes in the sequence and two here, less one, make the divisor 3.
  globalSettings.drillNoteCount = 2;
  ResponseTimeAverage(kResetAverage);
  EXPECT_EQ(ResponseTimeAverage(90), 30);  // 90 / 3
  // The second time is divided first, 30 / 3 = 10, and then averaged with the earlier 30. The
  // query after it returns the average without adding a sample.
  EXPECT_EQ(ResponseTimeAverage(30), 20);  // (10 + 30) / 2
  EXPECT_EQ(ResponseTimeAverage(kQueryAverage), 20);

  options->exerciseSetup = setups[9];  // identity: the drill's notes alone
  globalSettings.drillNoteCount = 0;   // counted as 1
  // Without this reset the two earlier samples would still count, and the result would be (30 + 10
  // + 45) / 3 = 28.
  ResponseTimeAverage(kResetAverage);
  EXPECT_EQ(ResponseTimeAverage(45), 45);
  // The count of 0 is not just read as 1 but stored as 1 in the global settings.
  EXPECT_EQ(globalSettings.drillNoteCount, 1);
  EXPECT_EQ(ResponseTimeAverage(kResetAverage), 0);
  Send(OptionSetProc, msg::kDestroy, options);
}

}  // namespace
}  // namespace qlt
