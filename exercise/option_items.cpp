// The option item lists and the editor actions behind them.
#include "exercise/option_items.h"

#include "exercise/option_questions.h"
#include "options/editor_entries.h"
#include "options/included_sets.h"
#include "options/scale_dialog.h"

namespace qlt {
namespace {

using E = OptionEditor;

// Decides which option rows an exercise kind offers and which function runs behind each row.
// OptionItemsOf picks one of the constant tables for a kind, and the editor value of a chosen item
// goes to OptionEditorAction, which turns it into a function to call. The tables hold only labels
// and enum values, so the two steps are joined by OptionEditor alone. Rows used by several tables
// are defined once at the top.
constexpr OptionItem kScale{" Scale             ", E::ScalePicker};
constexpr OptionItem kRange{" Range             ", E::RangeEditor};
// Opens the same editor as kRange and differs only in its label; it takes the place of kRange in
// every table but those for single notes and melodies.
constexpr OptionItem kRootRange{" Range (for root)  ", E::RangeEditor};
constexpr OptionItem kArpeggiation{" Arpeggiation      ", E::ArpeggiationQuestion};
// The melody and scale tables have rows with this same label but other editors, so an item must be
// told apart by its editor and not by its text.
constexpr OptionItem kChordRoot{" Moving Root       ", E::ChordRootQuestion};
constexpr OptionItem kInversions{" Inversions        ", E::Inversions};

constexpr OptionItem kSingleNoteItems[] = {kScale, kRange};
constexpr OptionItem kMelodyItems[] = {kScale,
                                       kRange,
                                       {" Melody Length     ", E::MelodyLength},
                                       {" Moving Root       ", E::MelodyRootQuestion}};
constexpr OptionItem kIntervalItems[] = {
    {" Included Intervals", E::IncludedIntervals}, kRootRange, kArpeggiation, kChordRoot};
// Triads and sevenths have the longest lists, five rows, which is exactly kMostOptionItems. A
// sixth row would need that constant raised too.
constexpr OptionItem kTriadItems[] = {
    kInversions, kRootRange, {" Included Triads   ", E::IncludedTriads}, kArpeggiation, kChordRoot};
constexpr OptionItem kSeventhItems[] = {kInversions,
                                        kRootRange,
                                        {" Included 7ths     ", E::IncludedSevenths},
                                        kArpeggiation,
                                        kChordRoot};
// From the ninths upwards there is no inversions row, so these lists have four rows.
constexpr OptionItem kNinthItems[] = {
    kRootRange, {" Included 9ths     ", E::IncludedNinths}, kArpeggiation, kChordRoot};
constexpr OptionItem kEleventhItems[] = {
    kRootRange, {" Included 11ths    ", E::IncludedElevenths}, kArpeggiation, kChordRoot};
constexpr OptionItem kThirteenthItems[] = {
    kRootRange, {" Included 13ths    ", E::IncludedThirteenths}, kArpeggiation, kChordRoot};
// Scales have no arpeggiation row, and their root question is their own, not the chords' one.
constexpr OptionItem kScaleItems[] = {kRootRange,
                                      {" Included Scales   ", E::IncludedScales},
                                      {" Moving Root       ", E::ScaleRootQuestion}};

}  // namespace

// The span points straight at a constant table and takes its length from the array, so adding a
// row to a table needs no change here. The tables last as long as the program, so a caller may
// keep the span.
std::span<const OptionItem> OptionItemsOf(ExerciseKind kind) {
  // Composition and identity kinds of a family share their items.
  switch (kind) {
    // There is no default case, which lets the compiler warn when a kind is added without a table.
    case ExerciseKind::SingleNote: return kSingleNoteItems;
    case ExerciseKind::Melody: return kMelodyItems;
    case ExerciseKind::Interval:
    case ExerciseKind::IntervalIdentity: return kIntervalItems;
    case ExerciseKind::Triad:
    case ExerciseKind::TriadIdentity: return kTriadItems;
    case ExerciseKind::Seventh:
    case ExerciseKind::SeventhIdentity: return kSeventhItems;
    case ExerciseKind::Ninth:
    case ExerciseKind::NinthIdentity: return kNinthItems;
    case ExerciseKind::Eleventh:
    case ExerciseKind::EleventhIdentity: return kEleventhItems;
    case ExerciseKind::Thirteenth:
    case ExerciseKind::ThirteenthIdentity: return kThirteenthItems;
    case ExerciseKind::Scale:
    case ExerciseKind::ScaleIdentity: return kScaleItems;
  }
  // Reached only with a value that is not a listed kind; the empty span gives the caller no rows
  // to show.
  return {};
}

// Only looks the function up and does not call it; the caller decides when to run the editor.
ActionProc OptionEditorAction(OptionEditor editor) {
  // The option menus' editors and the questions; every editor is listed (-Wswitch).
  switch (editor) {
    case E::ScalePicker: return PickScale;
    case E::RangeEditor: return EditRange;
    case E::MelodyLength: return EditMelodyLength;
    case E::IncludedIntervals: return EditIncludedIntervals;
    case E::Inversions: return EditIncludedInversions;
    case E::IncludedTriads: return EditIncludedTriads;
    case E::IncludedSevenths: return EditIncludedSevenths;
    case E::IncludedNinths: return EditIncludedNinths;
    case E::IncludedElevenths: return EditIncludedElevenths;
    case E::IncludedThirteenths: return EditIncludedThirteenths;
    case E::IncludedScales: return EditIncludedScales;
    case E::ArpeggiationQuestion: return AskArpeggiation;
    // The three moving-root editors lead to separate functions because each finds its flag in a
    // different way.
    case E::ChordRootQuestion: return AskChordMovingRoot;
    case E::ScaleRootQuestion: return AskScaleMovingRoot;
    case E::MelodyRootQuestion: return AskMelodyMovingRoot;
  }
  // Only a value outside the enum, such as one cast from a stray integer, gets here. The result is
  // then null and must not be called.
  return nullptr;
}

}  // namespace qlt
