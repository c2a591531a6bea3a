// The exercise kind table and the set-up that switches the program to a kind.
#include "exercise/exercise_kinds.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "core/global_settings.h"
#include "core/handles.h"
#include "exercise/answer_menus.h"
#include "exercise/descriptions.h"
#include "exercise/drill_generators.h"
#include "exercise/drill_players.h"
#include "exercise/exercise_button.h"
#include "exercise/menu_answer.h"
#include "exercise/option_items.h"
#include "exercise/played_answer.h"
#include "exercise/same_notes.h"

namespace qlt {
namespace {

using K = ExerciseKind;

// Keeps one table row per exercise kind and applies a row to the running program. SetUpExercise
// stores the kind's set-up procedure in the option set, and ExerciseKindOf later recovers the kind
// by finding that pointer in ExerciseSetups. The ExerciseKind value indexes both this table and
// ExerciseSetups, so their orders must match the enum. UpdateSequence takes the generator and
// player from the row and sends them to the sequences that make and play the drills.
const std::array<ExerciseKindInfo, kExerciseKindCount>& Kinds() {
  static const std::array<ExerciseKindInfo, kExerciseKindCount> kinds = [] {
    // Interval and chord kinds share the arpeggio player and differ in play: the identity kinds
    // take kPlayChordTogether, which shows no first note. The scale rows are written out because
    // their notes sound in turn either way, so both player fields hold the same action.
    auto family = [](const char* name, const char* title, Family f, const DrillPlayAction* play) {
      return ExerciseKindInfo{name, title, f, &FamilyGenerator(f), play, &kPlayArpeggioShown};
    };
    const auto* chord = &kPlayChordShown;
    const auto* together = &kPlayChordTogether;
    return std::array<ExerciseKindInfo, kExerciseKindCount>{{
        {"SingleNote", "SINGLE NOTE EXERCISE", std::nullopt, &kSingleNoteGenerator,
         &kPlayMelodyShown, &kPlayMelodyShown},
        {"Melody", "MELODY EXERCISE", std::nullopt, &kMelodyGenerator, &kPlayMelodyShown,
         &kPlayMelodyShown},
        family("Interval", "INTERVAL EXERCISE", Family::Intervals, chord),
        family("Triad", "TRIAD EXERCISE", Family::Triads, chord),
        family("Seventh", "SEVENTH CHORD EXERCISE", Family::Sevenths, chord),
        family("Ninth", "NINTH CHORD EXERCISE", Family::Ninths, chord),
        family("Eleventh", "ELEVENTH CHORD EXERCISE", Family::Elevenths, chord),
        family("Thirteenth", "THIRTEENTH CHORD EXERCISE", Family::Thirteenths, chord),
        {"Scale", "SCALE EXERCISE", Family::Scales, &FamilyGenerator(Family::Scales),
         &kPlayMelodyShown, &kPlayMelodyShown},
        family("IntervalIdentity", "INTERVAL IDENTITY EXERCISE", Family::Intervals, together),
        family("TriadIdentity", "TRIAD IDENTITY EXERCISE", Family::Triads, together),
        family("SeventhIdentity", "SEVENTH CHORD IDENTITY EXERCISE", Family::Sevenths, together),
        family("NinthIdentity", "NINTH CHORD IDENTITY EXERCISE", Family::Ninths, together),
        family("EleventhIdentity", "ELEVENTH CHORD IDENTITY EXERCISE", Family::Elevenths, together),
        family("ThirteenthIdentity", "THIRTEENTH CHORD IDENTITY EXERCISE", Family::Thirteenths,
               together),
        {"ScaleIdentity", "SCALE IDENTITY EXERCISE", Family::Scales,
         &FamilyGenerator(Family::Scales), &kPlaySequencePlain, &kPlaySequencePlain},
    }};
  }();
  return kinds;
}

// Turns a kind into a procedure without arguments, as ExerciseSetupProc needs. Each kind gets its
// own instantiation, and so an address by which ExerciseKindOf can tell it apart.
template <K Kind>
void SetUp() {
  SetUpExercise(Kind);
}

void UpdateContextOptions(ExerciseKind kind) {
  const Handle panel = GetHandle("context options");
  if (!panel) return;
  // The panel copies the labels into its buttons; the arrays need only last for the message.
  std::array<const char*, kMostOptionItems + 1> labels{};
  std::array<ActionProc, kMostOptionItems + 1> actions{};
  const std::span<const OptionItem> items = OptionItemsOf(kind);
  // The arrays have one slot more than this cap and start out null, so a full list still ends in a
  // null entry.
  const size_t n = std::min<size_t>(items.size(), kMostOptionItems);
  for (size_t i = 0; i < n; ++i) {
    labels[i] = items[i].label;
    actions[i] = OptionEditorAction(items[i].editor);
  }
  const char* const* labelList = labels.data();
  const ActionProc* actionList = actions.data();
  panel.Send(msg::kUpdate, labelList, actionList);
}

void UpdateSequence(const char* name, ExerciseKind kind, const OptionSet& options) {
  const Handle sequence = GetHandle(name);
  if (!sequence) return;
  const ExerciseKindInfo& info = KindInfoOf(kind);
  const DrillCollectAction* collect =
      IsIdentityKind(kind) ? &kMenuAnswerCollector : &kPlayedAnswerCollector;
  // The note count and player are worked out from the options at this moment; a later change of
  // melody length or arpeggiation needs another kUpdate to reach the sequence.
  sequence.Send(msg::kUpdate, NotesPerDrill(kind, options), info.gen, PlayActionOf(kind, options),
                collect, &kSameNotesSoFar);
}

}  // namespace

// Entry k must set up the kind whose value is k, because callers index by kind and ExerciseKindOf
// turns the position back into a kind. Exercise numbers from settings files index this array too,
// so reordering it would change what a saved number selects.
const std::array<ExerciseSetupProc, kExerciseKindCount> ExerciseSetups = {
    SetUp<K::SingleNote>,
    SetUp<K::Melody>,
    SetUp<K::Interval>,
    SetUp<K::Triad>,
    SetUp<K::Seventh>,
    SetUp<K::Ninth>,
    SetUp<K::Eleventh>,
    SetUp<K::Thirteenth>,
    SetUp<K::Scale>,
    SetUp<K::IntervalIdentity>,
    SetUp<K::TriadIdentity>,
    SetUp<K::SeventhIdentity>,
    SetUp<K::NinthIdentity>,
    SetUp<K::EleventhIdentity>,
    SetUp<K::ThirteenthIdentity>,
    SetUp<K::ScaleIdentity>,
};

const ExerciseKindInfo& KindInfoOf(ExerciseKind kind) { return Kinds()[static_cast<size_t>(kind)]; }

std::optional<Family> FamilyOf(ExerciseKind kind) { return KindInfoOf(kind).family; }

// FamilyOf is dereferenced without a test because the two kinds without a family have returned by
// then. A new kind without a family needs its own branch before that line.
int16_t NotesPerDrill(ExerciseKind kind, const OptionSet& options) {
  if (kind == K::SingleNote) return 1;
  if (kind == K::Melody) return MelodyLength(options);
  return InfoOf(*FamilyOf(kind)).table->notes;
}

// A negative arpeggiateFlag marks a family that has no such option. It must be caught before the
// cast to size_t, which would turn -1 into a huge index.
const DrillPlayAction* PlayActionOf(ExerciseKind kind, const OptionSet& options) {
  const ExerciseKindInfo& info = KindInfoOf(kind);
  if (!info.family) return info.play;
  const int16_t flag = InfoOf(*info.family).arpeggiateFlag;
  if (flag < 0) return info.play;
  return options.arpeggiate[static_cast<size_t>(flag)] != 0 ? info.arpeggio : info.play;
}

// Without an option set this returns before touching the screen or the sequences, so no
// half-switched state results.
void SetUpExercise(ExerciseKind kind) {
  OptionSet* options = CurrentOptions();
  if (options == nullptr) return;
  const ExerciseKindInfo& info = KindInfoOf(kind);
  const bool twoColour = globalSettings.displayKind == kTwoColour;

  if (!twoColour) UpdateContextOptions(kind);

  // Written before the description and sequences are updated, so code that asks
  // CurrentExerciseKind while handling those messages gets the new kind. The context options
  // update above runs earlier and takes its kind as an argument instead.
  options->exerciseSetup = ExerciseSetups[static_cast<size_t>(kind)];
  // Kinds without a menu or family store null here and in itemLabels, which clears what the
  // previous kind left behind.
  options->identityAnswer =
      IsIdentityKind(kind) && info.family ? AnswerMenuOf(*info.family) : nullptr;
  options->itemLabels = info.family ? InfoOf(*info.family).table : nullptr;

  if (twoColour) RecreateExerciseButton(info.title);

  if (const Handle description = GetHandle("description")) {
    description.Send(msg::kUpdate, DescriptionLines(kind));
  }

  // Both sequences get identical actions, so a guess is sized, played and compared by the same
  // rules as the drill.
  UpdateSequence("main sequence", kind, *options);
  UpdateSequence("guesses", kind, *options);
}

// The bounds are tested while the number is still signed: -1 and 16 give Melody, 15 gives
// ScaleIdentity.
ExerciseSetupProc ExerciseSetupOrMelody(int16_t exerciseNumber) {
  if (exerciseNumber < 0 || exerciseNumber >= kExerciseKindCount) {
    return ExerciseSetups[static_cast<size_t>(K::Melody)];
  }
  return ExerciseSetups[static_cast<size_t>(exerciseNumber)];
}

// The reverse of indexing ExerciseSetups, by linear search. A null setup matches nothing and gives
// no kind.
std::optional<ExerciseKind> ExerciseKindOf(ExerciseSetupProc setup) {
  for (size_t k = 0; k < ExerciseSetups.size(); ++k) {
    if (setup != nullptr && ExerciseSetups[k] == setup) return static_cast<ExerciseKind>(k);
  }
  return std::nullopt;
}

// A missing option set and an unknown procedure both come out as Melody here. A caller that must
// tell "no kind" apart uses ExerciseKindOf directly, as KeepOnInstrument does.
ExerciseKind CurrentExerciseKind() {
  const OptionSet* options = CurrentOptions();
  const std::optional<ExerciseKind> kind =
      options != nullptr ? ExerciseKindOf(options->exerciseSetup) : std::nullopt;
  return kind.value_or(K::Melody);
}

}  // namespace qlt
