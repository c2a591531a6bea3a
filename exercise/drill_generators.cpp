// Making drills without repeating the previous one.
#include "exercise/drill_generators.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "core/random.h"
#include "exercise/drill_notes.h"
#include "exercise/drill_state.h"
#include "exercise/exercise_kinds.h"
#include "exercise/same_notes.h"
#include "instruments/instrument_range.h"
#include "theory/chord_notes.h"
#include "theory/scale_degrees.h"

namespace qlt {
namespace {

void ClearFrom(NoteSequence& drill, size_t first) {
  for (size_t i = first; i < drill.entries.size(); ++i) drill.entries[i].note = 0;
}

// An inversion picked uniformly among the included ones that the family's chords have.
int16_t PickInversion(const OptionSet& options, const FamilyInfo& info) {
  const int16_t usable = std::min<int16_t>(info.inversions, info.table->notes);
  int16_t included[4] = {};
  int16_t count = 0;
  for (int16_t k = 0; k < usable; ++k) {
    if (options.inversions[static_cast<size_t>(k)] != 0) included[count++] = k;
  }
  if (count == 0) return 0;
  return included[RandomBelow(count)];
}

// The voicing moved by whole octaves until every note is a MIDI note (a root near the top of
// the range under a wide chord); answers the move.
int KeepInMidiRange(ChordVoicing& notes, int16_t count) {
  const auto used = std::span(notes).first(static_cast<size_t>(count));
  const auto [lowest, highest] = std::minmax_element(used.begin(), used.end());
  int shift = 0;
  while (*highest + shift > kHighestDrillNote) shift -= 12;
  while (*lowest + shift < kLowestDrillNote) shift += 12;
  for (int16_t& note : used) note = static_cast<int16_t>(note + shift);
  return shift;
}

// A drill the user plays back is judged on the instrument shown, so it must lie on it: a wide
// chord or scale on a high root (notes 87 and 88 above the piano's 84 at the top levels; every
// thirteenth on the tonic above the guitar's 78) moves by whole octaves, down when it is too
// high, the chord and its inversion kept. Of the moves that fit, the smallest that keeps the root
// in the drill range, else the smallest. A drill that fits, an identity drill (named from a menu)
// and a panel without an instrument leave the notes as they are.
void KeepOnInstrument(ChordVoicing& notes, int16_t count, int16_t root, const OptionSet& options) {
  const std::optional<ExerciseKind> kind = ExerciseKindOf(options.exerciseSetup);
  if (kind && IsIdentityKind(*kind)) return;
  const std::optional<NoteRange> instrument = InstrumentRange(options.instrument);
  if (!instrument) return;
  const auto used = std::span(notes).first(static_cast<size_t>(count));
  const auto [lowest, highest] = std::minmax_element(used.begin(), used.end());
  const auto fits = [&, low = int{*lowest}, high = int{*highest}](int shift) {
    return low + shift >= instrument->low && high + shift <= instrument->high;
  };
  if (fits(0)) return;
  const NoteRange range = DrillRange(options);
  const auto keepsRoot = [&](int shift) {
    return root + shift >= range.low && root + shift <= range.high;
  };
  // The nearest moves first, down before up; one keeping the root in the range is better.
  std::optional<int> fitting;
  for (bool rootKept : {true, false}) {
    for (int octaves = 1; octaves <= 10 && !fitting; ++octaves) {
      for (int shift : {-12 * octaves, 12 * octaves}) {
        if (fits(shift) && (!rootKept || keepsRoot(shift))) {
          fitting = shift;
          break;
        }
      }
    }
  }
  if (!fitting) return;  // wider than the instrument: no table has such a drill
  for (int16_t& note : used) note = static_cast<int16_t>(note + *fitting);
}

template <void (*Generate)(OptionSet&, NoteSequence&, const NoteSequence&)>
void OnCurrentOptions(NoteSequence& drill, const NoteSequence& previous) {
  if (OptionSet* options = CurrentOptions()) Generate(*options, drill, previous);
}

template <Family F>
void FamilyOnCurrentOptions(NoteSequence& drill, const NoteSequence& previous) {
  if (OptionSet* options = CurrentOptions()) GenerateFamilyDrill(F, *options, drill, previous);
}

}  // namespace

// Each generator compares new drills with the previous drill as the user heard it: PickFirstNote
// may rewrite the old sequence's first note (to the lowest note, when it was the tonic), and a
// test against the rewritten note would let the tonic follow the tonic.

int16_t MelodyLength(const OptionSet& options) {
  return std::clamp(options.melodyLength, kShortestMelody, kLongestMelody);
}

int16_t FamilyRetryLimit(Family family, int16_t included) {
  if (included >= 4) return 25;
  if (family == Family::Intervals) return 1;
  return included == 3 ? 1 : 0;
}

void GenerateSingleNote(OptionSet& options, NoteSequence& drill, const NoteSequence& previous) {
  const NoteSequence heard = previous;
  options.currentInversion = 0;
  for (int made = 1;; ++made) {
    ClearFrom(drill, 1);
    PickFirstNote(options, drill);
    if (SameNotesSoFar(drill, heard) == 0 || made == kMostNoteDrills) return;
  }
}

void GenerateMelody(OptionSet& options, NoteSequence& drill, const NoteSequence& previous) {
  const NoteSequence heard = previous;
  options.currentInversion = 0;
  const int16_t length = MelodyLength(options);
  const bool movingRoot = options.movingRoot[kMelodyMovingRootFlag] != 0;
  for (int made = 1;; ++made) {
    ClearFrom(drill, 0);
    if (movingRoot) {
      PickFirstNote(options, drill);
    } else {
      drill.entries[0].note = DrillTonic(options);
    }
    for (int16_t i = 1; i < length; ++i) {
      drill.entries[i].note = StepNote(options, drill.entries[i - 1].note, 4);
    }
    if (SameNotesSoFar(drill, heard) == 0 || made == kMostNoteDrills) return;
  }
}

void GenerateFamilyDrill(Family family, OptionSet& options, NoteSequence& drill,
                         const NoteSequence& previous) {
  const FamilyInfo& info = InfoOf(family);
  const std::span<const int16_t> flags = IncludedFlags(std::as_const(options), family);
  const int16_t included = CountIncluded(flags);
  const int16_t retries = FamilyRetryLimit(family, included);
  const int16_t notes = info.table->notes;
  const NoteSequence heard = previous;

  // The root is chosen once, before the retries.
  int16_t root = DrillTonic(options);
  if (options.movingRoot[static_cast<size_t>(info.movingRootFlag)] != 0) {
    root = PickFirstNote(options, drill);
  }
  for (int made = 0;; ++made) {
    const int16_t inversion = info.inversions > 0 ? PickInversion(options, info) : int16_t{0};
    options.currentInversion = inversion;
    int16_t choice = static_cast<int16_t>(RandomBelow(included));
    int16_t row = NthIncludedRow(flags, choice);
    if (row < 0) choice = row = 0;
    drillAnswerIndex = choice;

    ChordVoicing voicing =
        ChordNotes(root, info.table->rows[static_cast<size_t>(row)], notes, inversion);
    const int moved = KeepInMidiRange(voicing, notes);
    KeepOnInstrument(voicing, notes, static_cast<int16_t>(root + moved), options);
    ClearFrom(drill, 0);
    for (int16_t i = 0; i < notes; ++i) drill.entries[i].note = voicing[static_cast<size_t>(i)];
    if (SameNotesSoFar(drill, heard) == 0 || made >= retries) return;
  }
}

const DrillGenAction kSingleNoteGenerator{"single note", OnCurrentOptions<GenerateSingleNote>};
const DrillGenAction kMelodyGenerator{"melody", OnCurrentOptions<GenerateMelody>};

const DrillGenAction& FamilyGenerator(Family family) {
  static const DrillGenAction generators[kFamilyCount] = {
      {"intervals", FamilyOnCurrentOptions<Family::Intervals>},
      {"triads", FamilyOnCurrentOptions<Family::Triads>},
      {"sevenths", FamilyOnCurrentOptions<Family::Sevenths>},
      {"ninths", FamilyOnCurrentOptions<Family::Ninths>},
      {"elevenths", FamilyOnCurrentOptions<Family::Elevenths>},
      {"thirteenths", FamilyOnCurrentOptions<Family::Thirteenths>},
      {"scales", FamilyOnCurrentOptions<Family::Scales>},
  };
  return generators[static_cast<size_t>(family)];
}

}  // namespace qlt
