// The drill generators over many seeds: every drill inside the range and the scale, built on the
// right root from an included row and inversion, no repeat of the previous drill where the retry
// limit allows, and the retry limits themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "exercise/drill_generators.h"
#include "exercise/drill_notes.h"
#include "exercise/drill_state.h"
#include "tests/exercise/drill_fixture.h"
#include "theory/chord_notes.h"
#include "theory/families.h"
#include "theory/scale_degrees.h"

namespace qlt {
namespace {

using testing::DrillFixture;
using K = ExerciseKind;

// Each test that loops over seeds runs 1 to 20, so a failure comes back with the same drills. The
// single note test, for example, makes 20 x 100 = 2000 drills for each level and setting.
constexpr uint32_t kSeeds = 20;

// Both ends of the range count as inside it.
bool InRangeAndScale(const OptionSet& o, int16_t note) {
  return note >= o.lowNote && note <= o.highNote && InScale(o, note) != 0;
}

std::string Text(const std::vector<int16_t>& notes) {
  std::string text;
  for (int16_t note : notes) text += std::to_string(note) + " ";
  return text;
}

// The voicing the generator should have made from the state it left behind.
std::vector<int16_t> Expected(const OptionSet& o, Family family, int16_t root) {
  const FormulaTable& table = *InfoOf(family).table;
  // drillAnswerIndex counts the included rows only, so it must be turned into a table row first:
  // with only row 2 included, the index is 0 and the row is 2. It and currentInversion describe
  // the latest drill, so this must be called before the next one is made.
  const int16_t row = NthIncludedRow(IncludedFlags(o, family), drillAnswerIndex);
  EXPECT_GE(row, 0) << "drillAnswerIndex " << drillAnswerIndex << " is no included row";
  // EXPECT_GE above records a failure but does not leave the function, so a negative row is raised
  // to 0 to keep the table access in bounds.
  const ChordVoicing notes =
      ChordNotes(root, table.rows[std::max<int16_t>(row, 0)], table.notes, o.currentInversion);
  // Only the first table.notes entries belong to the chord, and the result must have the drill's
  // length to compare equal to it.
  return std::vector<int16_t>(notes.begin(), notes.begin() + table.notes);
}

// gtest builds a new fixture for each test, so options and drill state changed by one test do not
// reach the next.
class GeneratorTest : public DrillFixture {};

TEST_F(GeneratorTest, SingleNotesAreNewNotesOfTheScaleInTheRangeAtEveryLevel) {
  for (int level = 1; level <= 6; ++level) {
    for (int random : {0, 1}) {
      SCOPED_TRACE("level " + std::to_string(level) + (random ? " PP" : ""));
      ApplyLevelPresets(options(), level);
      globalSettings.randomSingleNotes = static_cast<int16_t>(random);
      Choose(K::SingleNote);
      // The count is already set here, before the first drill: the setup run by Choose sets it,
      // not the generator.
      ASSERT_EQ(main().count, 1);
      for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SeedRandom(seed);
        for (int d = 0; d < 100; ++d) {
          // Read before NextDrill, which ends by copying the new drill over the old sequence. Read
          // afterwards, it would equal the new note every time.
          const int16_t previous = old().entries[0].note;
          NextDrill();
          const int16_t note = main().entries[0].note;
          ASSERT_TRUE(InRangeAndScale(options(), note)) << "seed " << seed << ": " << note;
          if (d > 0) {
            ASSERT_NE(note, previous) << "seed " << seed << " drill " << d;
          }
        }
      }
    }
  }
}

TEST_F(GeneratorTest, MelodiesStepThroughTheScaleFromTheTonicUnlessTheRootMoves) {
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ApplyLevelPresets(options(), level);
    for (int moving : {0, 1}) {
      // Set after the presets, so the value under test is the one that stands, and before Choose
      // and the drills that use it.
      options().movingRoot[kMelodyMovingRootFlag] = static_cast<int16_t>(moving);
      Choose(K::Melody);
      ASSERT_EQ(main().count, options().melodyLength);
      std::set<int16_t> firsts;
      for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SeedRandom(seed);
        for (int d = 0; d < 30; ++d) {
          NextDrill();
          const std::vector<int16_t> melody = Drill();
          firsts.insert(melody[0]);
          // With the root fixed, the first note has to be the tonic itself. With it moving, the
          // first note is only held to the range and the scale, like the others.
          if (!moving) {
            ASSERT_EQ(melody[0], options().rootNote) << Text(melody);
          }
          for (size_t i = 0; i < melody.size(); ++i) {
            ASSERT_TRUE(InRangeAndScale(options(), melody[i])) << Text(melody);
            if (i > 0) {
              ASSERT_NE(melody[i], melody[i - 1]) << Text(melody);
            }
          }
          // Drill() stops at the count, so a note written too far would not show in the melody.
          // The entry just behind the last note is therefore read directly and must still be 0.
          EXPECT_EQ(main().entries[melody.size()].note, 0) << "a note past the count";
        }
      }
      // 20 seeds with 30 melodies each give 600 first notes, so at least three different ones is a
      // low bar for a root that moves.
      if (moving) {
        EXPECT_GT(firsts.size(), 2u) << "the first note should move";
      }
    }
  }
}

TEST_F(GeneratorTest, ARangeOfOneNoteGivesTheTonicEveryTime) {
  // With a single usable note, neither a step, a moving root nor a retry can find another. The
  // generators must still finish and give 64, although every drill then repeats the one before.
  options().lowNote = options().highNote = options().rootNote = 64;
  options().scaleDegrees.fill(1);
  options().movingRoot.fill(1);
  for (K kind : {K::SingleNote, K::Melody}) {
    Choose(kind);
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      NextDrill();
      for (int16_t note : Drill()) ASSERT_EQ(note, 64);
    }
  }
}

TEST_F(GeneratorTest, FamilyDrillsAreIncludedRowsAndInversionsOnTheTonic) {
  for (int level = 1; level <= 6; ++level) {
    ApplyLevelPresets(options(), level);
    options().movingRoot.fill(0);
    // Starts at 2 because the result of FamilyOf is dereferenced unchecked below, and the first
    // two kinds, single notes and melodies, are covered by the tests above.
    for (int k = 2; k < kExerciseKindCount; ++k) {
      const K kind = static_cast<K>(k);
      const Family family = *FamilyOf(kind);
      SCOPED_TRACE("level " + std::to_string(level) + " kind " + std::to_string(k));
      Choose(kind);
      ASSERT_EQ(main().count, InfoOf(family).table->notes);
      // The number of rows to draw from. It bounds drillAnswerIndex and decides below whether
      // repeats can be ruled out.
      const int16_t included = CountIncluded(IncludedFlags(options(), family));
      int repeats = 0;
      for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SeedRandom(seed);
        for (int d = 0; d < 20; ++d) {
          const std::vector<int16_t> previous = testing::DrillRig::Notes(old());
          NextDrill();
          const std::vector<int16_t> drill = Drill();
          ASSERT_EQ(drill, Expected(options(), family, options().rootNote)) << Text(drill);
          const int16_t inversion = options().currentInversion;
          ASSERT_NE(options().inversions[inversion], 0) << "inversion " << inversion;
          // A family without inversions gets the limit 1, so the only value allowed for it is 0,
          // root position.
          ASSERT_LT(inversion, InfoOf(family).inversions > 0 ? InfoOf(family).inversions : 1);
          ASSERT_LT(drillAnswerIndex, included);
          if (d > 0 && drill == previous) ++repeats;
        }
      }
      // A repeat needs the first draw and all 25 retries to hit the old drill. With four equally
      // likely rows that is 1 in 4^26, about 2 in 10^16. With fewer rows the retry limit can be
      // lower and repeats do occur, so they are not checked.
      if (included >= 4) {
        EXPECT_EQ(repeats, 0) << "25 retries leave no room for a repeat";
      }
    }
  }
}

// Every drill the user plays back lies on the instrument that judges it, at every level, on
// either instrument, with the root fixed or moving: a drill that would not fit is the chord
// moved by whole octaves (its row and inversion kept), one that fits is left as it is, and an
// identity drill is never moved.
TEST_F(GeneratorTest, EveryPlaybackDrillLiesOnTheInstrumentShown) {
  struct Instrument {
    const char* name;
    int16_t kind, low, high;
  };
  const Instrument instruments[] = {{"piano", 1, 36, 84}, {"guitar", 0, 40, 78}};
  for (const Instrument& instrument : instruments) {
    for (int level = 1; level <= 6; ++level) {
      for (int moving : {0, 1}) {
        // The presets come first, so that the instrument and the root flags set next are not
        // replaced by the level's own.
        ApplyLevelPresets(options(), level);
        options().instrument = instrument.kind;
        options().movingRoot.fill(static_cast<int16_t>(moving));
        for (int k = 0; k < kExerciseKindCount; ++k) {
          const K kind = static_cast<K>(k);
          SCOPED_TRACE(std::string(instrument.name) + " level " + std::to_string(level) +
                       (moving ? " moving root" : "") + " kind " + std::to_string(k));
          Choose(kind);
          for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SeedRandom(seed);
            for (int d = 0; d < 10; ++d) {
              NextDrill();
              const std::vector<int16_t> drill = Drill();
              const auto [lowest, highest] = std::minmax_element(drill.begin(), drill.end());
              const bool onInstrument = *lowest >= instrument.low && *highest <= instrument.high;
              if (!IsIdentityKind(kind)) {
                ASSERT_TRUE(onInstrument) << Text(drill);
              }
              const std::optional<Family> family = FamilyOf(kind);
              // Kinds without a family have no chord to rebuild, so for them only the place on the
              // instrument is checked.
              if (!family) continue;
              // The chord of the drawn row and inversion on the root the drill has now.
              const FormulaTable& table = *InfoOf(*family).table;
              const int16_t row =
                  NthIncludedRow(IncludedFlags(options(), *family), drillAnswerIndex);
              // Must come before the cast to size_t below, which would turn a negative row into a
              // huge index.
              ASSERT_GE(row, 0);
              // Works back from the lowest voice. In a dominant seventh in third inversion, 70 72
              // 76 79, the first note lies 10 above the root, so the root is 70 - 10 = 60.
              const int16_t root = static_cast<int16_t>(
                  drill[0] -
                  table.rows[static_cast<size_t>(row)].offsets[options().currentInversion]);
              // The root was derived from the first note, so that note agrees by construction.
              // What this tests is the rest: a chord with only some of its notes moved, or in
              // another inversion, would fail here.
              ASSERT_EQ(drill, Expected(options(), *family, root))
                  << "the chord and inversion kept";
              // With a moving root, only the root after any octave move can be worked out, not the
              // one first drawn, so there is nothing to compare it with.
              if (moving) continue;
              // On the tonic: moved by whole octaves, and only when the tonic's chord is off the
              // instrument of a playback drill.
              const std::vector<int16_t> onTonic = Expected(options(), *family, options().rootNote);
              const auto [low, high] = std::minmax_element(onTonic.begin(), onTonic.end());
              const bool tonicFits = *low >= instrument.low && *high <= instrument.high;
              // Holds for moves in either direction: a root of 48 on the tonic 60 gives -12, whose
              // remainder is also 0.
              ASSERT_EQ((root - options().rootNote) % 12, 0) << Text(drill);
              if (IsIdentityKind(kind) || tonicFits) {
                ASSERT_EQ(drill, onTonic) << "a drill that fits is not moved";
              }
            }
          }
        }
      }
    }
  }
}

// The moves themselves: the nearest octave that fits, keeping the root in the range where
// one does.
TEST_F(GeneratorTest, ADrillOffTheInstrumentMovesByTheNearestOctaveThatFits) {
  struct Case {
    const char* name;
    int16_t instrument, low, high, root;
    K kind;
    int row;
    std::vector<int16_t> expected;
  };
  const Case cases[] = {
      // maj13 on 72 reaches 93; an octave down fits the piano, root 60 still in 48-72.
      {"piano, maj13 on 72", 1, 48, 72, 72, K::Thirteenth, 0, {60, 64, 67, 71, 74, 77, 81}},
      // Whole-tone scale on 72 reaches 86.
      {"piano, whole tone on 72", 1, 48, 72, 72, K::Scale, 9, {60, 62, 64, 66, 68, 70, 72, 74}},
      // maj13 on the tonic 60 reaches 81 above the guitar's 78: down to 48..69, the root
      // outside the level's range 60-71, as no move keeps it there.
      {"guitar, maj13 on 60", 0, 60, 71, 60, K::Thirteenth, 0, {48, 52, 55, 59, 62, 65, 69}},
      // A major triad on 36 lies below the guitar's 40: up an octave.
      {"guitar, triad on 36", 0, 36, 60, 36, K::Triad, 0, {48, 52, 55}},
      // The identity drill is heard only: never moved.
      {"piano, maj13 identity on 72",
       1,
       48,
       72,
       72,
       K::ThirteenthIdentity,
       0,
       {72, 76, 79, 83, 86, 89, 93}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Family family = *FamilyOf(c.kind);
    options().instrument = c.instrument;
    options().lowNote = c.low;
    options().highNote = c.high;
    options().rootNote = c.root;
    options().scaleDegrees.fill(1);
    options().movingRoot.fill(0);
    options().inversions = {1, 0, 0, 0};
    // flags is a view of the options' own entries. The const applies to the view alone, so the
    // writes below change what the generator reads.
    const auto flags = IncludedFlags(options(), family);
    std::fill(flags.begin(), flags.end(), 0);
    flags[static_cast<size_t>(c.row)] = 1;
    Choose(c.kind);
    // No seed is needed: one row, one inversion and a fixed root leave a single possible chord,
    // whatever is drawn.
    NextDrill();
    EXPECT_EQ(Drill(), c.expected) << Text(Drill());
  }
}

TEST_F(GeneratorTest, AMovingRootIsANoteOfTheRangeAndTheScale) {
  ApplyLevelPresets(options(), 6);
  options().lowNote = 48;
  options().highNote = 60;
  // Seven of the twelve degrees are on, which leaves seven or eight possible roots among the 13
  // notes from 48 to 60.
  options().scaleDegrees = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
  options().movingRoot.fill(1);
  for (int k = 2; k < kExerciseKindCount; ++k) {
    const K kind = static_cast<K>(k);
    const Family family = *FamilyOf(kind);
    SCOPED_TRACE("kind " + std::to_string(k));
    Choose(kind);
    std::set<int16_t> roots;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      for (int d = 0; d < 10; ++d) {
        NextDrill();
        const std::vector<int16_t> drill = Drill();
        // The voicing's first note lies f[k] above the root.
        const int16_t first =
            InfoOf(family)
                .table->rows[NthIncludedRow(IncludedFlags(options(), family), drillAnswerIndex)]
                .offsets[options().currentInversion];
        const int16_t root = static_cast<int16_t>(drill[0] - first);
        ASSERT_TRUE(InRangeAndScale(options(), root)) << "root " << root;
        ASSERT_EQ(drill, Expected(options(), family, root));
        roots.insert(root);
      }
    }
    // 20 seeds with 10 drills each make 200 roots for each kind, so four different ones out of
    // seven or eight should easily turn up.
    EXPECT_GT(roots.size(), 3u);
  }
}

TEST_F(GeneratorTest, OnlyTheThirdInversionGivesThirdInversionSevenths) {
  // Only row 2 stays included, so drillAnswerIndex must be 0 below, the place among the included
  // rows, while currentInversion must be 3, the only one switched on.
  options().sevenths.fill(0);
  options().sevenths[2] = 1;  // dominant
  options().inversions = {0, 0, 0, 1};
  options().movingRoot.fill(0);
  options().rootNote = 60;
  for (K kind : {K::Seventh, K::SeventhIdentity}) {
    Choose(kind);
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      NextDrill();
      // The seventh, 60 + 10 = 70, is at the bottom, and the other three notes, 60, 64 and 67, are
      // an octave up at 72, 76 and 79.
      EXPECT_EQ(Drill(), (std::vector<int16_t>{70, 72, 76, 79}));
      EXPECT_EQ(options().currentInversion, 3);
      EXPECT_EQ(drillAnswerIndex, 0);
    }
  }
  // Triads have no third inversion: the generator falls back to root position (the run itself
  // is refused before, see CheckDrillOptions).
  options().triads = {1, 0, 0, 0, 0};
  Choose(K::Triad);
  NextDrill();
  EXPECT_EQ(Drill(), (std::vector<int16_t>{60, 64, 67}));
  // The fallback must also be written back to currentInversion, as that is what tells the drill's
  // voicing to whoever reads the state afterwards.
  EXPECT_EQ(options().currentInversion, 0);
}

TEST_F(GeneratorTest, AWholeToneScaleDrillOnTheTonicEndsOnTheNinth) {
  options().scales.fill(0);
  options().scales[9] = 1;
  options().movingRoot.fill(0);
  Choose(K::Scale);
  NextDrill();
  // A scale drill has eight notes, but a whole-tone scale has only six in an octave. The seventh
  // note is therefore the octave, 72, and the eighth goes on to 74.
  EXPECT_EQ(Drill(), (std::vector<int16_t>{60, 62, 64, 66, 68, 70, 72, 74}));
}

// How many random numbers a generator call took: the next few draws are found in the seed's
// stream.
int DrawsTaken(uint32_t seed) {
  // These four draws mark where the generator stands. They must be taken before the reseeding
  // below, which loses that place.
  std::vector<int> next(4);
  for (int& value : next) value = Random();
  SeedRandom(seed);
  // Long enough for the largest count expected: 26 drills of two draws make 52. The generator is
  // left 240 draws into the seed's stream, so the caller must seed it again before the next drill.
  std::vector<int> stream(240);
  for (int& value : stream) value = Random();
  // The first place where the four draws match is the number taken before them. A triad drill with
  // one retry takes 2 x 2 = 4 draws, so the match is at stream[4] to stream[7].
  for (size_t n = 0; n + next.size() <= stream.size(); ++n) {
    if (std::equal(next.begin(), next.end(), stream.begin() + static_cast<long>(n))) {
      return static_cast<int>(n);
    }
  }
  return -1;
}

TEST_F(GeneratorTest, RetryLimitsFollowTheNumberOfIncludedRows) {
  struct Case {
    K kind;
    int included;
    // Counts the first try as well, so 1 means no retry, 2 a single one and 26 means 25. The limit
    // depends on the family too: with two rows included, intervals get one retry and triads none.
    int mostDrills;  // retry limit + 1
  };
  // Interval drills take one draw (the row), triad drills two (the inversion, then the row).
  const Case cases[] = {
      {K::Interval, 2, 2}, {K::Interval, 3, 2}, {K::Interval, 4, 26}, {K::Triad, 2, 1},
      {K::Triad, 3, 2},    {K::Triad, 5, 26},   {K::Scale, 1, 1},     {K::SeventhIdentity, 4, 26},
  };
  for (const Case& c : cases) {
    const Family family = *FamilyOf(c.kind);
    SCOPED_TRACE(std::string(InfoOf(family).table->name) + " " + std::to_string(c.included));
    const auto flags = IncludedFlags(options(), family);
    std::fill(flags.begin(), flags.end(), 0);
    std::fill(flags.begin(), flags.begin() + c.included, 1);
    // With root position alone, the inversion is still drawn but cannot make two drills differ, so
    // whether a drill repeats depends on the row only.
    options().inversions = {1, 0, 0, 0};
    options().movingRoot.fill(0);
    Choose(c.kind);
    const int drawsPerDrill = InfoOf(family).inversions > 0 ? 2 : 1;
    int most = 0;
    int repeats = 0;
    // Seeds far apart: the program's generator gives neighbouring seeds related first draws.
    std::mt19937 seeds(11);
    for (int i = 0; i < 300; ++i) {
      const uint32_t seed = static_cast<uint32_t>(seeds());
      SeedRandom(seed);
      const std::vector<int16_t> previous = testing::DrillRig::Notes(old());
      NextDrill();
      // Must follow NextDrill directly, as any draw in between would be counted too. It moves the
      // random generator only, so the drill is still there for the comparison below.
      const int draws = DrawsTaken(seed);
      ASSERT_EQ(draws % drawsPerDrill, 0);
      most = std::max(most, draws / drawsPerDrill);

      if (Drill() == previous) ++repeats;
    }
    // A small limit is sure to be reached in 300 drills, so it is checked exactly. Reaching 26
    // would need 25 repeats in a row, so that limit is only checked as an upper bound.
    if (c.mostDrills < 26) {
      EXPECT_EQ(most, c.mostDrills);
    } else {
      // A third try needs two repeats in a row: 1 in 16 with four rows, or about 19 of the 300
      // drills.
      EXPECT_GT(most, 2) << "more than one retry";
      EXPECT_LE(most, 26);
    }
    if (c.mostDrills == 26) {
      EXPECT_EQ(repeats, 0);
    }
    // With two triads and no retry, about half of the 300 drills repeat, so 50 is well below the
    // 150 to be expected.
    if (c.included <= 2 && c.kind == K::Triad) {
      EXPECT_GT(repeats, 50) << "no retry with two";
    }
  }
}

TEST_F(GeneratorTest, RandomSingleNotesJumpAnywhereButNeverRepeat) {
  options().lowNote = 36;
  options().highNote = 84;
  options().rootNote = 60;
  options().scaleDegrees.fill(1);
  options().scaleDegrees[1] = 0;
  Choose(K::SingleNote);
  for (int random : {0, 1}) {
    globalSettings.randomSingleNotes = static_cast<int16_t>(random);
    int far = 0;
    std::set<int16_t> seen;
    SeedRandom(7);
    for (int d = 0; d < 500; ++d) {
      const int16_t previous = old().entries[0].note;
      NextDrill();
      const int16_t note = main().entries[0].note;
      ASSERT_TRUE(InRangeAndScale(options(), note)) << note;
      if (d > 0) {
        ASSERT_NE(note, previous);
        if (std::abs(note - previous) > 21) ++far;  // further than any step reaches
      }
      seen.insert(note);
    }
    if (random) {
      // In a range of 49 notes, about three in ten evenly drawn pairs lie more than 21 apart,
      // roughly 155 of the 499 compared.
      EXPECT_GT(far, 100) << "random notes should often land far from the last";
      // 36 to 84 is 49 notes, and the degree switched off removes four of them, 37, 49, 61 and 73,
      // which leaves 45.
      EXPECT_EQ(seen.size(), 45u) << "every note of the scale in the range turns up";
    } else {
      // At one leap in 16 calls, about 31 of the 499 moves are leaps, and not all of those go
      // further than 21.
      EXPECT_LT(far, 60) << "stepped notes leap only now and then";
    }
  }
}

TEST_F(GeneratorTest, StepNoteTurnsAtTheEndOfTheRangeAndStaysTurned) {
  options().lowNote = 60;
  options().highNote = 72;
  options().scaleDegrees.fill(1);
  int turned = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    // StepNote reads and changes this shared direction, so it is set again for each seed.
    // Otherwise the turn made in one pass would carry over into the next.
    stepDirection = StepDirection::Up;
    const int16_t note = StepNote(options(), 72, 4);
    EXPECT_LT(note, 72);
    // Adds 1 when the call left the direction turned. Of 20 calls at one leap in 16, one or two
    // may not turn, so at least 15 is asked for.
    turned += stepDirection == StepDirection::Down;
  }
  EXPECT_GE(turned, 15) << "every call but a leap (one in 16) turns at the top";
  stepDirection = StepDirection::Down;
  int below = 0;
  // Each call starts from 66 again, the middle of the range, so only the direction carries over
  // from one call to the next.
  for (int i = 0; i < 100; ++i) below += StepNote(options(), 66, 4) < 66;
  EXPECT_GT(below, 80) << "the melody keeps running down";
  EXPECT_EQ(stepDirection, StepDirection::Down);
}

TEST_F(GeneratorTest, StepNoteWithNoUsableNoteGivesUpAfterThreeWidths) {
  options().lowNote = 61;
  options().highNote = 71;
  options().rootNote = 60;
  options().scaleDegrees.fill(0);
  options().scaleDegrees[0] = 1;  // only 60 and 72: outside the range
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    stepDirection = StepDirection::Up;
    const int16_t note = StepNote(options(), 65, 7);
    // With no usable note, the result is not held to the range or the scale, only to 1 to 127.
    EXPECT_GE(note, 1);
    EXPECT_LE(note, 127);
    // Each further turn would flip the direction again, so a second one would leave it Up.
    EXPECT_EQ(stepDirection, StepDirection::Down) << "turned once, at the first width";
  }
  // No note passes the scale test here, so the draws run out and the last one is returned: inside
  // the range but not in the scale.
  const int16_t last = RandomRangeNote(options(), 65);
  EXPECT_GE(last, 61) << "the last of the 1002 draws, in the range";
  EXPECT_LE(last, 71);
}

}  // namespace
}  // namespace qlt
