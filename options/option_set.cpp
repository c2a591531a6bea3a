// Creating the option set and writing the skill-level presets into it.
#include "options/option_set.h"

#include <initializer_list>

#include "options/exercise_setups.h"

namespace qlt {
namespace {

// The columns of the preset table, one entry per level 1-6.
struct Preset {
  int16_t melodyLength, highNote, lowNote, rootNote;
  std::initializer_list<int> inversions;
  std::initializer_list<int> movingRoot;
  std::initializer_list<int> scaleDegrees;
  int triads, sevenths, ninths, elevenths, thirteenths;  // how many of each list, in list order
  std::initializer_list<int> scales;
  std::initializer_list<int> intervals;  // semitones 1-12
};

// Item indices of the list orders: scales Ionian 0, Dorian 1, Phrygian 2, Lydian 3,
// Mixolydian 4, Aeolian 5, Locrian 6, harmonic minor 7, melodic minor 8, whole tone 9,
// diminished 10, overtone 11, altered 12, enigmatic 13. Moving roots: intervals 0, triads 1,
// 7ths 2, 9ths 3, 11ths 4, 13ths 5, scales 6, melodies 7.
// One skill level a row, as laid out by hand (the formatter leaves it).
// clang-format off
const Preset kPresets[kSkillLevels] = {
    {3, 71, 60, 60, {0}, {}, {0, 4, 7, 11}, 3, 3, 3, 3, 3, {0, 5, 7, 8}, {4, 7, 11}},
    {4, 72, 60, 60, {0}, {}, {0, 2, 4, 5, 7, 9, 11}, 4, 4, 4, 4, 4, {0, 1, 2, 5, 7, 8},
     {2, 4, 5, 7, 11}},
    {6, 72, 54, 60, {0}, {}, {0, 2, 3, 4, 5, 7, 9, 11}, 4, 5, 5, 5, 5,
     {0, 1, 2, 3, 4, 5, 6, 7, 8}, {2, 4, 5, 7, 9, 11, 12}},
    {6, 72, 54, 60, {0, 1}, {0, 1}, {0, 2, 3, 4, 5, 7, 8, 9, 11}, 5, 7, 5, 5, 6,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 3, 4, 5, 7, 9, 10, 11, 12}},
    {8, 72, 48, 60, {0, 1}, {0, 1, 3, 4, 5, 7}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 11}, 5, 9, 5, 5, 6,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {12, 72, 48, 60, {0, 1, 2}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     5, 10, 5, 5, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
};
// clang-format on

template <size_t N>
void SetFlags(std::array<int16_t, N>& flags, std::initializer_list<int> on) {
  flags.fill(0);
  for (int i : on) flags[static_cast<size_t>(i)] = 1;
}

template <size_t N>
void SetFirst(std::array<int16_t, N>& flags, int count) {
  for (size_t i = 0; i < N; ++i) flags[i] = static_cast<int16_t>(static_cast<int>(i) < count);
}

void WritePreset(OptionSet& o, const Preset& p) {
  o.melodyLength = p.melodyLength;
  o.highNote = p.highNote;
  o.lowNote = p.lowNote;
  o.rootNote = p.rootNote;
  SetFlags(o.inversions, p.inversions);
  o.arpeggiate.fill(0);
  SetFlags(o.movingRoot, p.movingRoot);
  SetFlags(o.scaleDegrees, p.scaleDegrees);
  SetFirst(o.triads, p.triads);
  SetFirst(o.sevenths, p.sevenths);
  SetFirst(o.ninths, p.ninths);
  SetFirst(o.elevenths, p.elevenths);
  SetFirst(o.thirteenths, p.thirteenths);
  SetFlags(o.scales, p.scales);
  o.intervals.fill(0);
  for (int semitones : p.intervals) o.intervals[static_cast<size_t>(semitones - 1)] = 1;
  o.currentInversion = 0;
}

}  // namespace

void ApplyDefaultOptions(OptionSet& options) { WritePreset(options, kPresets[0]); }

void ApplyLevelPresets(OptionSet& options, int level) {
  if (level < 1 || level > kSkillLevels) return;
  if (level == 1) {
    ApplyDefaultOptions(options);
    return;
  }
  WritePreset(options, kPresets[level - 1]);
  options.reserved25.fill(0);
}

Answer OptionSetProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) {
    auto* o = NewInstance<OptionSet>(target.name());
    o->instrument = 1;
    o->reserved116 = 1;
    o->reserved9 = 4;
    o->exerciseSetup = ExerciseSetupFor(kMelodyExercise);
    o->reserved120.fill(0);
    o->identityAnswer = nullptr;
    o->volume = 50;
    o->duration = 50;
    o->midiChannel = 1;
    o->skillLevel = 0;
    o->drillsPerExercise = 10;
    o->countdown = 3;
    o->showFirstNote = 1;
    o->useInternalSpeaker = 0;
    ApplyDefaultOptions(*o);
    o->currentInversion = 0;
    o->itemLabels = nullptr;
    o->reserved130 = 0;
    return Answer(o);
  }
  if (message == msg::kDestroy) {
    delete target.As<OptionSet>();
    return 0;
  }
  return 0;
}

}  // namespace qlt
