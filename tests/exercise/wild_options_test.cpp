// Option records as a damaged settings file may hold them: every kind still makes its drills in
// bounded time, with MIDI notes only, a count the sequences hold, a row and an inversion that
// exist, and the refusals say why.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <span>
#include <string>

#include "core/random.h"
#include "exercise/drill_generators.h"
#include "exercise/drill_state.h"
#include "tests/exercise/drill_fixture.h"
#include "theory/families.h"

namespace qlt {
namespace {

using testing::DrillFixture;

// Every word of the record the generators read, for a scramble.
void ForEachWord(OptionSet& o, const std::function<void(int16_t&)>& visit) {
  // These are pointers to the record's own fields, so whatever visit assigns lands in the record
  // itself.
  for (int16_t* word : {&o.melodyLength, &o.volume, &o.duration, &o.midiChannel, &o.highNote,
                        &o.lowNote, &o.rootNote, &o.showFirstNote, &o.currentInversion}) {
    visit(*word);
  }
  // Spans view the record's arrays without copying them, which is why writing through the loop
  // variable changes the options.
  const std::span<int16_t> arrays[] = {o.inversions, o.arpeggiate,  o.movingRoot, o.scaleDegrees,
                                       o.triads,     o.sevenths,    o.ninths,     o.scales,
                                       o.elevenths,  o.thirteenths, o.intervals};
  for (const std::span<int16_t> array : arrays) {
    for (int16_t& word : array) visit(word);
  }
}

// Runs the same bounds checks for the named damages and the scrambled records, so a test only has
// to prepare the options and the random seed.
class WildOptionsTest : public DrillFixture {
 protected:
  // Sets up every kind on the record as it stands and makes drills; the checks hold for any
  // record.
  void DrillEveryKind(const std::string& what) {
    // Setting up a kind or making drills may change the options, so this copy is put back before
    // each kind and no kind starts from what the one before it left.
    const OptionSet record = options();
    for (int k = 0; k < kExerciseKindCount; ++k) {
      SCOPED_TRACE(what + ", kind " + std::to_string(k));
      static_cast<OptionSet&>(options()) = record;
      options().name = "config";
      const ExerciseKind kind = static_cast<ExerciseKind>(k);
      Choose(kind);
      // A failed ASSERT returns from this helper only: the remaining kinds of this record are
      // skipped, but the calling test goes on with its next record.
      ASSERT_GE(main().count, 1);
      ASSERT_LE(main().count, kLongestMelody);
      const std::optional<Family> family = FamilyOf(kind);
      // Counted after Choose, so the limit for the answer index comes from the flags as the setup
      // leaves them. A kind without a family has no such list and gets 0, which is not used below.
      const int16_t included =
          family ? CountIncluded(IncludedFlags(options(), *family)) : int16_t{0};
      // Drills depend on random picks, so one good drill proves little; eight are made for each
      // kind.
      for (int d = 0; d < 8; ++d) {
        NextDrill();
        for (int i = 0; i < main().count; ++i) {
          // Note 0 counts as out of bounds here, although MIDI itself has it: the accepted range
          // is 1 to 127.
          ASSERT_GE(main().entries[i].note, 1) << "note " << i;
          ASSERT_LE(main().entries[i].note, 127) << "note " << i;
        }
        if (family) {
          ASSERT_GE(drillAnswerIndex, 0);
          // With three chords included the index may be 0 to 2. With none, the max makes the limit
          // 1, so index 0 is the one answer accepted rather than an empty range that no index
          // could meet.
          ASSERT_LT(drillAnswerIndex, std::max<int16_t>(included, 1));
          ASSERT_GE(options().currentInversion, 0);
          // The same floor of 1 lets a family without inversions pass with inversion 0.
          ASSERT_LT(options().currentInversion, std::max<int16_t>(InfoOf(*family).inversions, 1));
        }
      }
    }
  }
};

TEST_F(WildOptionsTest, NamedDamagesGiveBoundedDrillsOfMidiNotes) {
  struct Case {
    const char* what;
    std::function<void(OptionSet&)> damage;
  };
  const Case cases[] = {
      {"low above high",
       [](OptionSet& o) {
         o.lowNote = 80;
         o.highNote = 50;
       }},
      {"range one below the other",
       [](OptionSet& o) {
         // The smallest possible reversal: 61 to 60 gives a span of -1, or a count of 0 notes when
         // both ends are included.
         o.lowNote = 61;
         o.highNote = 60;
       }},
      {"notes outside MIDI",
       [](OptionSet& o) {
         o.lowNote = -400;
         o.highNote = 900;
         o.rootNote = 300;
       }},
      {"root below every note", [](OptionSet& o) { o.rootNote = -32768; }},
      {"range of note 0", [](OptionSet& o) { o.lowNote = o.highNote = o.rootNote = 0; }},
      {"top of MIDI, moving roots",
       [](OptionSet& o) {
         // Only eight notes lie in this range and the root is the highest of them, so any interval
         // added above the root would pass 127.
         o.lowNote = 120;
         o.highNote = 127;
         o.rootNote = 127;
         o.movingRoot.fill(1);
       }},
      {"empty scale", [](OptionSet& o) { o.scaleDegrees.fill(0); }},
      {"empty included lists",
       [](OptionSet& o) {
         o.intervals.fill(0);
         o.triads.fill(0);
         o.sevenths.fill(0);
         o.ninths.fill(0);
         o.elevenths.fill(0);
         o.thirteenths.fill(0);
         o.scales.fill(0);
         o.inversions.fill(0);
       }},
      {"melody length 0", [](OptionSet& o) { o.melodyLength = 0; }},
      {"melody length 40", [](OptionSet& o) { o.melodyLength = 40; }},
      {"melody length -5", [](OptionSet& o) { o.melodyLength = -5; }},
      {"flags of -1",
       [](OptionSet& o) {
         // A flag of -1 is set when tested against zero but counts backwards when summed: three of
         // them add up to -3, not 3.
         o.scaleDegrees.fill(-1);
         o.sevenths.fill(-1);
         o.inversions.fill(-1);
       }},
      {"run-time inversion 9", [](OptionSet& o) { o.currentInversion = 9; }},
  };
  for (const Case& c : cases) {
    // Starting again from the defaults keeps each damage separate from the one before.
    ApplyDefaultOptions(options());
    c.damage(options());
    for (int random : {0, 1}) {
      globalSettings.randomSingleNotes = static_cast<int16_t>(random);
      // The same seed before both settings makes a failure repeatable.
      SeedRandom(5);
      DrillEveryKind(std::string(c.what) + (random ? " PP" : ""));
    }
  }
  // The loop above checks only bounds; these lines pin the exact limits. Choose alone must bring a
  // length of 0 up to 2 and one of 40 down to 16, without a drill being made.
  options().melodyLength = 0;
  Choose(ExerciseKind::Melody);
  EXPECT_EQ(main().count, 2) << "the shortest melody";
  options().melodyLength = 40;
  Choose(ExerciseKind::Melody);
  EXPECT_EQ(main().count, 16) << "the longest melody";
}

TEST_F(WildOptionsTest, ScrambledRecordsGiveBoundedDrillsOfMidiNotes) {
  // Values on both sides of likely limits: zero, small counts, the octave, the top of MIDI, the
  // byte range and the ends of int16_t.
  const int16_t edges[] = {-32768, -129, -1, 0,  1,  2,   3,   4,   11,  12,  16,   17,
                           20,     21,   40, 60, 64, 126, 127, 128, 255, 256, 32767};
  // A fixed seed gives the same 60 records on every run, so the record number in a failure's trace
  // is enough to find it again.
  std::mt19937 random(2024);
  for (int record = 0; record < 60; ++record) {
    ApplyDefaultOptions(options());
    ForEachWord(options(), [&](int16_t& word) {
      const uint32_t pick = random();
      if (pick % 4 == 0) return;  // some words keep their default
      // Remainder 1 takes any 16-bit value; 2 and 3 take an edge. The low two bits have already
      // chosen the branch, so the index comes from the bits above them: a pick of 103 has
      // remainder 3, 103 >> 2 is 25, and 25 % 23 gives edges[2], which is -1.
      word = pick % 4 == 1 ? static_cast<int16_t>(random()) : edges[(pick >> 2) % std::size(edges)];
    });
    globalSettings.randomSingleNotes = static_cast<int16_t>(random() % 2);
    SeedRandom(static_cast<uint32_t>(random()));
    DrillEveryKind("record " + std::to_string(record));
  }
}

}  // namespace
}  // namespace qlt
