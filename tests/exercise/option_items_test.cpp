// The per-kind texts: the ten description lines, the option items and their editors, and the
// YES/NO questions that set arpeggiation and moving roots.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "exercise/descriptions.h"
#include "exercise/drill_players.h"
#include "exercise/option_items.h"
#include "exercise/option_questions.h"
#include "options/included_sets.h"
#include "options/scale_dialog.h"
#include "tests/exercise/drill_fixture.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/text_button.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

using testing::DrillRig;
using testing::ToolkitScreen;
using K = ExerciseKind;

TEST(DescriptionTest, TenLinesOfHeadingAndTextWithTheReplayNotes) {
  for (int k = 0; k < kExerciseKindCount; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    const char* const* lines = DescriptionLines(static_cast<K>(k));
    int n = 0;
    while (lines[n] != nullptr) ++n;
    EXPECT_EQ(n, 10);
    EXPECT_EQ(std::string(lines[0]), std::string(54, ' '));
    EXPECT_NE(std::strstr(lines[1], "EXERCISE "), nullptr) << lines[1];
    EXPECT_STREQ(lines[2], " ");
    EXPECT_NE(std::strstr(lines[3], "Click the "), nullptr);
    // One text line holding the three carriage returns is enough, since its place differs between
    // texts.
    bool notes = false;
    for (int i = 3; i < n; ++i) notes = notes || std::strstr(lines[i], "\r\r\r") != nullptr;
    EXPECT_TRUE(notes) << "the replay button's picture";
    if (k == 9) {
      EXPECT_STREQ(lines[9], " the interval. ") << "seven text lines, no closing blank";
    } else {
      EXPECT_STREQ(lines[9], " ");
    }
  }
  EXPECT_STREQ(DescriptionLines(K::TriadIdentity)[1], "            TRIAD CHORD IDENTITY EXERCISE ");
  // Comparing pointers and not characters shows that both kinds use the same stored line.
  EXPECT_EQ(DescriptionLines(K::Seventh)[3], DescriptionLines(K::Thirteenth)[3])
      << "the chord kinds share their text";
}

TEST(OptionItemsTest, EachKindListsItsItemsAndSharesThemWithItsIdentityKind) {
  // One count for each of kinds 0 to 8. Identity kinds start at 9 and answer to the kind seven
  // below: 9 uses entry 2 and 15 uses entry 8.
  const size_t counts[] = {2, 4, 4, 5, 5, 4, 4, 4, 3};
  for (int k = 0; k < kExerciseKindCount; ++k) {
    const auto items = OptionItemsOf(static_cast<K>(k));
    EXPECT_EQ(items.size(), counts[k < 9 ? k : k - 7]) << "kind " << k;
    EXPECT_LE(items.size(), static_cast<size_t>(kMostOptionItems));
    for (const OptionItem& item : items) {
      // All labels are padded to one width, so a new or reworded label must also come to 19
      // characters.
      EXPECT_EQ(std::strlen(item.label), 19u) << '"' << item.label << '"';
    }
    if (k >= 9) {
      // Equal data pointers prove that the identity kind uses the very same list and not an equal
      // copy.
      EXPECT_EQ(items.data(), OptionItemsOf(static_cast<K>(k - 7)).data());
    }
  }
  EXPECT_STREQ(OptionItemsOf(K::Interval)[0].label, " Included Intervals");
  EXPECT_EQ(OptionItemsOf(K::Melody)[3].editor, OptionEditor::MelodyRootQuestion);
  EXPECT_EQ(OptionItemsOf(K::Scale)[2].editor, OptionEditor::ScaleRootQuestion);
  EXPECT_EQ(OptionItemsOf(K::Triad)[0].editor, OptionEditor::Inversions);
  EXPECT_EQ(OptionItemsOf(K::Ninth)[3].editor, OptionEditor::ChordRootQuestion);
  // The questions are the exercise layer's; the other editors are the option menus'.
  EXPECT_EQ(OptionEditorAction(OptionEditor::ArpeggiationQuestion), AskArpeggiation);
  EXPECT_EQ(OptionEditorAction(OptionEditor::MelodyRootQuestion), AskMelodyMovingRoot);
  EXPECT_EQ(OptionEditorAction(OptionEditor::IncludedScales), EditIncludedScales);
  EXPECT_EQ(OptionEditorAction(OptionEditor::Inversions), EditIncludedInversions);
  EXPECT_EQ(OptionEditorAction(OptionEditor::ScalePicker), PickScale);
}

// A screen with the drill state; a press on YES or NO of a question is queued before it opens.
class QuestionScreen {
 public:
  // The drill rig is built once the screen exists and is released first, while the screen is still
  // there.
  QuestionScreen() : screen_(testing::DisplayCase{2}) { rig_ = std::make_unique<DrillRig>(); }
  ~QuestionScreen() { rig_.reset(); }
  OptionSet& options() { return rig_->options(); }
  DrillRig& rig() { return *rig_; }

  // Where the question's button lands when it opens at the input position.
  void PressAnswer(const char* const* lines, bool yes) {
    // The question opens at the pointer, so the probe below is created at these same coordinates.
    // Changing one without the other would make the click miss.
    screen_.SetPointer(120, 80);
    // A throwaway panel with the same lines is laid out only to learn where its buttons fall,
    // which spares the test from fixed coordinates.
    auto* probe =
        Send(YesNoPanelProc, msg::kCreate, "probe", 120, 80, lines, 1, screen_.scheme(), nullptr)
            .As<YesNoPanel>();
    auto* pair = static_cast<OkCancelBar*>(probe->pair);
    // YES is the pair's OK button and NO its cancel button.
    const Object* button = yes ? static_cast<Object*>(pair->okButton) : pair->cancelButton;
    const int x = button->x + button->w / 2;
    const int y = button->y + button->h / 2;
    // The centre has been worked out by now, so the probe can go. It must be gone before the click
    // is queued for the real question.
    Send(YesNoPanelProc, msg::kDestroy, probe);
    screen_.Click(x, y);
  }

 private:
  ToolkitScreen screen_;
  std::unique_ptr<DrillRig> rig_;
};

TEST(OptionQuestionsTest, EachQuestionSetsItsFlagAtOnce) {
  struct Case {
    const char* what;
    K kind;
    OptionEditor editor;
    const char* const* lines;
    bool yes;
    // Picks the flag out of whichever option set it is given, so one row serves both the live
    // options and the expected copy.
    int16_t* (*flag)(OptionSet&);
  };
  // The flag index follows the family and not the kind: intervals are 0, triads 1, sevenths 2,
  // thirteenths 5, scales 6 and melodies 7. An identity kind therefore sets the same flag as its
  // plain kind.
  const Case cases[] = {
      {"NO to arpeggiation of sevenths", K::Seventh, OptionEditor::ArpeggiationQuestion,
       kArpeggiationQuestion, false, [](OptionSet& o) { return &o.arpeggiate[2]; }},
      {"YES to arpeggiation of interval identity", K::IntervalIdentity,
       OptionEditor::ArpeggiationQuestion, kArpeggiationQuestion, true,
       [](OptionSet& o) { return &o.arpeggiate[0]; }},
      {"YES to a moving root of triad identity", K::TriadIdentity, OptionEditor::ChordRootQuestion,
       kChordRootQuestion, true, [](OptionSet& o) { return &o.movingRoot[1]; }},
      {"NO to a moving root of 13ths", K::Thirteenth, OptionEditor::ChordRootQuestion,
       kChordRootQuestion, false, [](OptionSet& o) { return &o.movingRoot[5]; }},
      {"YES to a moving scale root", K::ScaleIdentity, OptionEditor::ScaleRootQuestion,
       kScaleRootQuestion, true, [](OptionSet& o) { return &o.movingRoot[6]; }},
      {"YES to a moving first melody note", K::Melody, OptionEditor::MelodyRootQuestion,
       kMelodyRootQuestion, true, [](OptionSet& o) { return &o.movingRoot[7]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuestionScreen s;
    s.rig().Choose(c.kind);
    // This copy becomes the expected result. It gets the flag as answered while the live options
    // get the opposite, so a question that did nothing would fail.
    OptionSet before = s.options();
    *c.flag(s.options()) = c.yes ? 0 : 1;  // the other way round
    *c.flag(before) = c.yes ? 1 : 0;
    s.PressAnswer(c.lines, c.yes);
    // The question opens, takes the press already queued and returns 1 for both YES and NO.
    EXPECT_EQ(OptionEditorAction(c.editor)(), 1);
    EXPECT_EQ(*c.flag(s.options()), c.yes ? 1 : 0);
    // Nothing else changed.
    before.name = s.options().name;
    // Whole arrays are compared, so a question that wrote the flag of a neighbouring family would
    // be caught too.
    EXPECT_EQ(s.options().arpeggiate, before.arpeggiate);
    EXPECT_EQ(s.options().movingRoot, before.movingRoot);
  }
}

TEST(OptionQuestionsTest, AfterNoToArpeggiationTheNextSeventhIsPlayedAsAChord) {
  QuestionScreen s;
  // The flag starts at 1, so the first set-up installs the arpeggio player and the later change
  // can be seen.
  s.options().arpeggiate[2] = 1;
  s.rig().Choose(K::Seventh);
  EXPECT_EQ(s.rig().main().play, &kPlayArpeggioShown);
  s.PressAnswer(kArpeggiationQuestion, false);
  // The question changes only the option. The sequence takes its player from the option during a
  // set-up, which is why the exercise is chosen again before the check.
  AskArpeggiation();
  s.rig().Choose(K::Seventh);  // the options panel sets the exercise up again after an item
  EXPECT_EQ(s.rig().main().play, &kPlayChordShown);
}

}  // namespace
}  // namespace qlt
