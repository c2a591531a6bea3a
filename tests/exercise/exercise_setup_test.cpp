// The set-up of each exercise kind on a test screen: what the option set records, what the drill
// sequences get, the description and option items handed to their objects, the two-colour
// layout's exercise button, and the check that refuses a run.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/handles.h"
#include "exercise/answer_menus.h"
#include "exercise/check_drill_options.h"
#include "exercise/descriptions.h"
#include "exercise/drill_players.h"
#include "exercise/exercise_button.h"
#include "exercise/menu_answer.h"
#include "exercise/option_items.h"
#include "exercise/played_answer.h"
#include "exercise/same_notes.h"
#include "options/editor_entries.h"
#include "tests/exercise/drill_fixture.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/push_button.h"
#include "toolkit/text_box.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::DrillRig;
using testing::ToolkitScreen;
using K = ExerciseKind;

// Stands where the options panel will: records what "UPDATE" brings.
struct RecordedItems {
  std::vector<std::string> labels;
  std::vector<ActionProc> actions;
  int updates = 0;
} recorded;

// The labels end with a null entry and the actions run parallel to them, so the label count sets
// how many actions are read. The answer to an update is the number of items.
Answer ItemRecorderProc(Message message, Target target, const Args& args) {
  if (message == msg::kUpdate) {
    ++recorded.updates;
    // Only the latest lists are kept while the update counter runs on, so a test can tell one
    // update from several.
    recorded.labels.clear();
    recorded.actions.clear();
    const char* const* labels = args.Reference<const char* const>(0);
    const ActionProc* actions = args.Reference<const ActionProc>(1);
    for (size_t i = 0; labels[i] != nullptr; ++i) {
      recorded.labels.emplace_back(labels[i]);
      recorded.actions.push_back(actions[i]);
    }
    // After the loop the label count is the index of the closing entry, so this reads the action
    // that stands beside the null label.
    EXPECT_EQ(actions[recorded.labels.size()], nullptr) << "the actions end with an empty entry";
    return static_cast<int32_t>(recorded.labels.size());
  }
  if (message == msg::kDestroy) delete target.As<Object>();
  return 0;
}

class SetupScreen {
 public:
  explicit SetupScreen(int displayKind = 2, const std::string& script = {})
      : screen_(DisplayCase{displayKind, false, ""}, script) {
    SetHandle("color map", Handle{nullptr, screen_.scheme()});
    // The box starts with the Melody text, so any other kind's lines can only have come from its
    // set-up.
    const char* const* lines = DescriptionLines(K::Melody);
    description_ =
        Send(TextBoxProc, msg::kCreate, "description", 10, 51, screen_.scheme(), lines, nullptr)
            .As<TextBox>();
    SetHandle("description", Handle{TextBoxProc, description_});
    recorded = {};
    SetHandle("context options", Handle{ItemRecorderProc, NewInstance<Object>("context options")});
    rig_ = std::make_unique<DrillRig>();
  }
  ~SetupScreen() {
    // Both handles are read before the rig goes, since its destruction empties the table and the
    // instances could no longer be found.
    const Handle items = GetHandle("context options");
    const Handle button = GetHandle("exercise button");
    rig_.reset();  // empties the handle table
    Send(ItemRecorderProc, msg::kDestroy, items.instance);
    // The button exists only if a set-up on the two-colour layout made one. Otherwise the handle
    // is empty and there is nothing to free.
    if (button) Send(PushButtonProc, msg::kDestroy, button.instance);
    Send(TextBoxProc, msg::kDestroy, description_);
  }

  ToolkitScreen& screen() { return screen_; }
  DrillRig& rig() { return *rig_; }
  TextBox& description() { return *description_; }

 private:
  ToolkitScreen screen_;
  TextBox* description_ = nullptr;
  std::unique_ptr<DrillRig> rig_;
};

TEST(ExerciseSetupTest, EachKindInstallsItsActionsTextsAndItems) {
  SetupScreen s;
  OptionSet& o = s.rig().options();
  for (int k = 0; k < kExerciseKindCount; ++k) {
    const K kind = static_cast<K>(k);
    const ExerciseKindInfo& info = KindInfoOf(kind);
    for (int arpeggiate : {0, 1}) {
      SCOPED_TRACE(std::string(info.name) + (arpeggiate ? " arpeggiated" : ""));
      // Setting the flag of every family means that whichever one the kind reads has the value
      // under test.
      o.arpeggiate.fill(static_cast<int16_t>(arpeggiate));
      recorded.updates = 0;
      s.rig().Choose(kind);

      EXPECT_EQ(o.exerciseSetup, ExerciseSetups[k]);
      EXPECT_EQ(CurrentExerciseKind(), kind);
      // Kinds without a family of chords or scales have no label table, so null is expected for
      // them.
      EXPECT_EQ(o.itemLabels, info.family ? InfoOf(*info.family).table : nullptr);
      EXPECT_EQ(o.identityAnswer, IsIdentityKind(kind) ? AnswerMenuOf(*info.family) : nullptr);

      // Scales form a family too but are played as melodies, so they are kept out of the chord
      // branch.
      const bool chords = info.family && *info.family != Family::Scales;
      // Triad with the flag set expects the arpeggio player. With it clear, Triad expects the
      // shown chord and TriadIdentity the chord that shows nothing. Scale and melody kinds expect
      // the same player whichever way the flag stands.
      const DrillPlayAction* play =
          chords ? (arpeggiate ? &kPlayArpeggioShown
                               : (IsIdentityKind(kind) ? &kPlayChordTogether : &kPlayChordShown))
                 : (kind == K::ScaleIdentity ? &kPlaySequencePlain : &kPlayMelodyShown);
      // The drill and the guesses must agree in count and actions, because the set-up installs
      // both alike.
      for (NoteSequence* seq : {&s.rig().main(), &s.rig().guesses()}) {
        EXPECT_EQ(seq->count, NotesPerDrill(kind, o));
        EXPECT_EQ(seq->gen, info.gen);
        EXPECT_EQ(seq->play, play) << seq->play->name;
        EXPECT_EQ(seq->collect,
                  IsIdentityKind(kind) ? &kMenuAnswerCollector : &kPlayedAnswerCollector);
        EXPECT_EQ(seq->eval, &kSameNotesSoFar);
      }
      EXPECT_EQ(s.rig().old().count, 0) << "the old sequence keeps its own count";

      // The pointers are compared, so the box has to hold the kind's own table and not a copy of
      // its text.
      EXPECT_EQ(s.description().lines, DescriptionLines(kind));
      EXPECT_EQ(s.description().count, 10);

      // Exactly one update per set-up, as the counter was cleared just before the kind was chosen.
      ASSERT_EQ(recorded.updates, 1);
      const auto items = OptionItemsOf(kind);
      ASSERT_EQ(recorded.labels.size(), items.size());
      for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(recorded.labels[i], items[i].label);
        EXPECT_EQ(recorded.actions[i], OptionEditorAction(items[i].editor));
        if (items[i].editor == OptionEditor::RangeEditor) {
          EXPECT_EQ(recorded.actions[i], EditRange);
        }
      }
    }
  }
  // The melody length comes from the options, while a chord kind has a fixed number of notes, such
  // as seven for a thirteenth.
  EXPECT_EQ(NotesPerDrill(K::Melody, o), o.melodyLength);
  EXPECT_EQ(NotesPerDrill(K::Thirteenth, o), 7);
}

// Checks the mapping both ways: a number gives its set-up procedure, and that procedure gives the
// same number back.
TEST(ExerciseKindTest, SetUpProceduresAndExerciseNumbersNameEachOther) {
  for (int k = 0; k < kExerciseKindCount; ++k) {
    EXPECT_EQ(ExerciseSetupOrMelody(static_cast<int16_t>(k)), ExerciseSetups[k]);
    EXPECT_EQ(ExerciseKindOf(ExerciseSetups[k]), static_cast<K>(k));
  }
  // One below the range, one just past its end and the largest value: each must fall back to entry
  // 1 instead of indexing outside the table.
  for (int16_t wild : {-1, 16, 32767}) {
    EXPECT_EQ(ExerciseSetupOrMelody(wild), ExerciseSetups[1]) << wild << ": the Melody exercise";
  }
  EXPECT_EQ(ExerciseKindOf(nullptr), std::nullopt);
  // The plus sign turns the lambda into a plain function pointer, which makes a valid procedure
  // that belongs to no kind.
  EXPECT_EQ(ExerciseKindOf(+[] {}), std::nullopt);
  const char* const titles[] = {"SINGLE NOTE EXERCISE", "TRIAD EXERCISE",
                                "THIRTEENTH CHORD IDENTITY EXERCISE"};
  EXPECT_STREQ(KindInfoOf(K::SingleNote).title, titles[0]);
  EXPECT_STREQ(KindInfoOf(K::Triad).title, titles[1]);
  EXPECT_STREQ(KindInfoOf(K::ThirteenthIdentity).title, titles[2]);
}

TEST(ExerciseSetupTest, TheTwoColourLayoutGetsATitledExerciseButtonInsteadOfItems) {
  // The button's action shows the description; a click far away closes the panel.
  SetupScreen s(1, "click 630 190\n");
  s.rig().Choose(K::SeventhIdentity);
  EXPECT_EQ(recorded.updates, 0) << "no options panel on this layout";
  const Handle button = GetHandle("exercise button");
  ASSERT_TRUE(button);
  const auto* b = button.As<const PushButton>();
  EXPECT_EQ(b->label, "SEVENTH CHORD IDENTITY EXERCISE");
  EXPECT_EQ(b->y, 4);
  // Halving the width drops a remainder, so one pixel either side of the middle column is
  // accepted.
  EXPECT_LE(std::abs(b->x + b->w / 2 - 320), 1) << "centred";
  s.rig().Choose(K::Scale);
  // The button is looked up again by its handle name, so the check covers whatever object stands
  // there after the second set-up.
  EXPECT_EQ(Lookup<const PushButton>("exercise button")->label, "SCALE EXERCISE");

  s.screen().input()->x = 300;
  // Taken before the panel opens and compared after it closes, which proves that the panel puts
  // back what it covered.
  const std::vector<uint8_t> before = s.screen().Pixels();
  EXPECT_EQ(ShowExerciseDescription(), 1);
  EXPECT_EQ(s.screen().input()->pending, 0) << "the panel was open until the click outside it";
  EXPECT_TRUE(s.screen().Pixels() == before);
}

TEST(CheckDrillOptionsTest, TriadsNeedARootFirstOrSecondInversionAndListsAnItem) {
  struct Case {
    const char* what;
    K kind;
    // The flags stand for root position, then first, second and third inversion. A triad's three
    // notes allow no third inversion, so that flag alone suits sevenths but leaves a triad with
    // nothing to play.
    std::array<int16_t, 4> inversions;
    bool emptyList;
    int16_t expected;
  };
  const Case cases[] = {
      {"triads, third only", K::Triad, {0, 0, 0, 1}, false, 0},
      {"triad identity, none", K::TriadIdentity, {0, 0, 0, 0}, false, 0},
      {"triads, second", K::Triad, {0, 0, 1, 0}, false, 1},
      {"sevenths, third only", K::Seventh, {0, 0, 0, 1}, false, 1},
      {"sevenths, none", K::SeventhIdentity, {0, 0, 0, 0}, false, 0},
      {"melody, none", K::Melody, {0, 0, 0, 0}, false, 1},
      {"ninths, empty list", K::Ninth, {1, 0, 0, 0}, true, 0},
      {"scales, empty list", K::ScaleIdentity, {1, 0, 0, 0}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A refusal shows an OK panel; the click outside it closes it and is left for the caller.
    SetupScreen s(2, "click 630 340\n");
    s.screen().SetPointer(100, 100);
    OptionSet& o = s.rig().options();
    o.inversions = c.inversions;
    // These rows keep root position selected, so the empty list is the only reason left for a
    // refusal. Clearing both lists lets one flag serve ninths and scales.
    if (c.emptyList) {
      o.ninths.fill(0);
      o.scales.fill(0);
    }
    s.rig().Choose(c.kind);
    // Taken after the set-up, so that its own drawing does not count as a change made by the
    // check.
    const std::vector<uint8_t> before = s.screen().Pixels();
    EXPECT_EQ(CheckDrillOptions(), c.expected);
    EXPECT_EQ(s.screen().input()->pending == 0, c.expected == 0)
        << "a panel took the click only when it refused";
    EXPECT_TRUE(s.screen().Pixels() == before) << "the screen is restored";
  }
}

}  // namespace
}  // namespace qlt
