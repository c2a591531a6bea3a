// The progress score formula and the response-time average.
#include "records/progress_score.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/global_settings.h"

namespace qlt {
namespace {

// Scores a run as a product of factors for the options' difficulty, accuracy, speed and sound
// device. ExerciseFactors starts with every factor at 1 and changes those that count for the
// exercise, with FamilyFactors filling in the chord and scale families; ProgressScore takes the
// roots and multiplies. ComputeProgressScore collects the inputs from the current settings. The
// mean response time is kept between calls of ResponseTimeAverage, so it must be reset before a
// run and fed during it, before the score is computed.
template <size_t N>
int Included(const std::array<int16_t, N>& flags) {
  int k = 0;
  for (int16_t flag : flags) k += flag != 0;
  return k;
}

// Families in the order of the movingRoot flags.
// clang-format off
enum MovingRoot { kIntervals, kTriads, kSevenths, kNinths, kElevenths, kThirteenths, kScales,
                  kMelodies };
// clang-format on

struct Factors {
  // A factor left at 1 does not change the product, so options an exercise does not use cost
  // nothing.
  double range = 1, notes = 1, content = 1, inversions = 1, moving = 1, first = 1, length = 1;
};

// Content factor and moving-root family of the chord and scale exercises (2-8, 9-15).
void FamilyFactors(int family, const OptionSet& o, Factors& f) {
  double k = 0, items = 1;
  // clang-format off
  switch (family) {
    case 2: k = Included(o.intervals); items = 12; break;
    case 3: k = Included(o.triads); items = 5; break;
    case 4: k = Included(o.sevenths); items = 10; break;
    case 5: k = Included(o.ninths); items = 5; break;
    case 6: k = Included(o.elevenths); items = 5; break;
    case 7: k = Included(o.thirteenths); items = 6; break;
    case 8: k = Included(o.scales); items = 14; break;
    // Must return here, as kFlag below has entries only up to family 8.
    default: return;
  }
  // clang-format on
  f.content = k / items;
  // One inversion gives 11 / 14, four give 1, so fewer inversions lower the score only mildly.
  if (family == 3 || family == 4) f.inversions = (Included(o.inversions) + 10) / 14.0;
  static const int kFlag[] = {0,       0,          kIntervals,   kTriads, kSevenths,
                              kNinths, kElevenths, kThirteenths, kScales};
  if (o.movingRoot[static_cast<size_t>(kFlag[family])] == 0) f.moving = 0.9;
}

Factors ExerciseFactors(int16_t exercise, const OptionSet& o) {
  Factors f;
  // A span of 24 counts as 1 and a wider one as more: 36 gives 1.5, which the later root brings to
  // about 1.22.
  const double range = (o.highNote - o.lowNote) / 24.0;
  const int degrees = Included(o.scaleDegrees);
  if (exercise == 0) {
    f.range = range;
    f.notes = degrees / 12.0;
  } else if (exercise == 1) {
    f.range = range;
    f.notes = (1 + degrees) / 12.0;
    if (o.movingRoot[kMelodies] == 0) f.moving = 0.7;
    if (o.showFirstNote) f.first = 0.8;
    // The fourth root flattens the effect of length: 16 notes give 1, a single note still gives
    // 0.5.
    f.length = std::pow(o.melodyLength / 16.0, 0.25);
  } else if (exercise >= 2 && exercise <= 8) {
    FamilyFactors(exercise, o, f);
    if (o.showFirstNote) f.first = 0.8;
  } else if (exercise >= 9 && exercise <= 15) {
    // Exercises 9-15 use the families of 2-8 in the same order, 9 as 2 and 15 as 8, but without
    // the first-note factor.
    FamilyFactors(exercise - 7, o, f);
  }
  return f;
}

// The running mean: a count and a mean, reset at the start of every run.
int16_t g_responseCount = 0;
double g_responseMean = 0;

}  // namespace

int16_t ProgressScore(const ScoreInputs& in, const OptionSet& options) {
  Factors f = ExerciseFactors(in.exercise, options);
  const double device = in.soundCard ? 1.0 : 0.9;
  // A negative range has no root; it scores as no range at all.
  f.content = std::sqrt(std::max(f.content, 0.0));
  f.range = std::sqrt(std::max(f.range, 0.0));
  f.notes = std::sqrt(std::max(f.notes, 0.0));
  // With 18 presented, 2 mistakes and 15 correct, accuracy is (15 / 20) squared, 0.5625. A run
  // with nothing answered scores 0.
  const int answered = in.counters.presented + in.counters.mistakes;
  const double accuracy =
      answered > 0 ? std::pow(static_cast<double>(in.counters.correct) / answered, 2) : 0.0;
  // A mean of 20 or less gives full speed, 40 gives 0.5, and from 100 on the floor of 0.2 holds. A
  // mean of 0 counts as full speed.
  double speed = in.meanResponse > 0 ? 20.0 / in.meanResponse : 1.0;
  speed = std::clamp(speed, 0.2, 1.0);
  const double fs = std::sqrt(speed);
  const double score = 1000.0 * f.range * accuracy * f.notes * fs * f.content * device * f.moving *
                       f.first * f.inversions * f.length;
  // Clamped first, because converting a double outside the integer's range is undefined.
  return static_cast<int16_t>(
      static_cast<int32_t>(std::trunc(std::clamp(score, -32768.0, 32767.0))));
}

int16_t ComputeProgressScore(const RunCounts& counts) {
  const OptionSet* options = CurrentOptions();
  if (options == nullptr) return 0;
  ScoreInputs in;
  in.exercise = CurrentExerciseNumber();
  in.counters = counts;
  in.meanResponse = ResponseTimeAverage(kQueryAverage);
  in.soundCard = globalSettings.mpuActive || globalSettings.fmCardActive || globalSettings.sbActive;
  return ProgressScore(in, *options);
}

int16_t ResponseTimeAverage(int16_t t) {
  if (t == kResetAverage) {
    g_responseCount = 0;
    g_responseMean = 0;
  } else if (t >= 0) {
    if (globalSettings.drillNoteCount < 1) globalSettings.drillNoteCount = 1;
    const int exercise = CurrentExerciseNumber();
    int divisor = globalSettings.drillNoteCount;
    // For exercises up to 8 the drill's other notes count too: a note count of 3 and 4 drill notes
    // divide by 6, so t = 120 adds 20.
    if (exercise <= 8) divisor += CurrentDrillNotes() - 1;
    if (divisor < 1) divisor = 1;
    // The new value is an integer quotient, so its fraction is lost. A mean of 20 over 3 responses
    // and a new 40 give (40 + 60) / 4 = 25.
    g_responseMean = (t / divisor + g_responseCount * g_responseMean) / (g_responseCount + 1);
    // The count stops at its largest value instead of overflowing; later responses then keep a
    // fixed small weight.
    if (g_responseCount < INT16_MAX) ++g_responseCount;
  }
  return static_cast<int16_t>(g_responseMean);
}

}  // namespace qlt
