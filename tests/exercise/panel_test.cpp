// The exercise panel: its layout, the counters each message moves, the score icons' limit, and
// the drill display's pictures (on the line, above or below, plain, right or wrong) on the
// colour and the monochrome displays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_settings.h"
#include "core/note_sequence.h"
#include "exercise/drill_display.h"
#include "exercise/exercise_panel.h"
#include "exercise/score_icon.h"
#include "exercise/score_pictures.h"
#include "platform/graphics.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

using testing::ToolkitScreen;

TEST(ExercisePanel, IsLaidOutAroundTheDrillDisplay) {
  for (const testing::DisplayCase& display : testing::AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    auto* panel =
        Send(ExercisePanelProc, msg::kCreate, "progress", 10, 155, screen.scheme(), nullptr)
            .As<ExercisePanel>();
    const PushButton* replay = panel->replay;
    EXPECT_EQ(replay->x, 14);
    EXPECT_EQ(replay->y, 159);
    int y = replay->y;
    for (const PushButton* button : {panel->start, panel->next, panel->answer}) {
      y += replay->h + 2;
      EXPECT_EQ(button->x, replay->x);
      EXPECT_EQ(button->y, y);
      EXPECT_EQ(button->w, replay->w);
      EXPECT_EQ(button->h, replay->h);
    }
    EXPECT_EQ(panel->start->label, "START");
    EXPECT_EQ(panel->correctIcon->x, 375);
    EXPECT_EQ(panel->wrongIcon->y, panel->correctIcon->y + panel->correctIcon->h + 2);
    EXPECT_EQ(panel->w, 450);
    EXPECT_EQ(panel->h, 2 * panel->correctIcon->h + 10);
    EXPECT_GE(panel->h, panel->answer->y + panel->answer->h - panel->y) << "the buttons fit";
    EXPECT_LE(panel->correctIcon->x + panel->correctIcon->w, panel->x + panel->w);
    const DrillDisplay* cells = panel->display;
    EXPECT_EQ(cells->x, panel->start->x + panel->start->w + 4);
    EXPECT_EQ(cells->w, panel->correctIcon->x - (panel->start->x + panel->start->w + 6));
    EXPECT_EQ(cells->h, panel->h - 8);
    EXPECT_EQ(cells->cellW, cells->w / 16);
    Send(ExercisePanelProc, msg::kDestroy, panel);
  }
}

TEST(ExercisePanel, CountsRightAnswersMistakesSkipsAndReplays) {
  ToolkitScreen screen;
  auto* panel = Send(ExercisePanelProc, msg::kCreate, "progress", 10, 155, screen.scheme(), nullptr)
                    .As<ExercisePanel>();
  Send(ExercisePanelProc, msg::kShow, panel);
  struct Step {
    Message message;
    int correct, mistakes, presented, replays;
  };
  // Wrong twice, then right: one drill presented; a skip counts a mistake and a drill.
  const Step steps[] = {{msg::kIncWrongScore, 0, 1, 0, 0},   {msg::kIncWrongScore, 0, 2, 0, 0},
                        {msg::kIncCorrectScore, 1, 2, 1, 0}, {msg::kNextAct, 1, 3, 2, 0},
                        {msg::kRepAct, 1, 3, 2, 1},          {msg::kReset, 0, 0, 0, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.message.name());
    Send(ExercisePanelProc, step.message, panel);
    EXPECT_EQ(panel->correct, step.correct);
    EXPECT_EQ(panel->mistakes, step.mistakes);
    EXPECT_EQ(panel->presented, step.presented);
    EXPECT_EQ(panel->replays, step.replays);
    EXPECT_EQ(panel->correctIcon->count, step.correct);
    EXPECT_EQ(panel->wrongIcon->count, step.mistakes);
  }
  Send(ExercisePanelProc, msg::kDestroy, panel);
}

TEST(ScoreIcon, StopsCountingAt9999) {
  ToolkitScreen screen;
  auto* icon =
      Send(ScoreIconProc, msg::kCreate, "correct score", 20, 20, kRightAnswerPicture.data(),
           kScorePictureW, kScorePictureH, 9998, 0, 9999, screen.scheme(), nullptr)
          .As<ScoreIcon>();
  Send(ScoreIconProc, msg::kShow, icon);
  Send(ScoreIconProc, msg::kUpdate, icon);
  Send(ScoreIconProc, msg::kUpdate, icon);
  EXPECT_EQ(icon->count, 9999);
  EXPECT_EQ(icon->value->value, 9999);
  Send(ScoreIconProc, msg::kReset, icon);
  EXPECT_EQ(icon->value->value, 0);
  Send(ScoreIconProc, msg::kDestroy, icon);
}

NoteSequence Notes(std::initializer_list<int16_t> notes, int16_t count) {
  NoteSequence seq;
  seq.count = count;
  size_t i = 0;
  for (int16_t n : notes) seq.entries[i++].note = n;
  return seq;
}

TEST(DrillDisplay, CellsOfEightNotesOnThreeHundredPixelsAreEighteenWide) {
  ToolkitScreen screen;
  auto* d =
      Send(DrillDisplayProc, msg::kCreate, "sequence", 50, 50, 300, 62, screen.scheme(), nullptr)
          .As<DrillDisplay>();
  EXPECT_EQ(d->cellW, 18);
  Send(DrillDisplayProc, msg::kDestroy, d);
}

// Where a picture stands (its top) and what it is, read back from the screen: a pixel of the
// note head (common to filled and hollow heads), and one of the zig-zag (broken stems only).
struct Seen {
  int top = -1;  // 10 above, 16 on the line, 22 below; -1 none
  bool broken = false;
  int colour = -1;
};

Seen Look(const DrillDisplay* d, int cell) {
  const int x = d->x + cell * d->cellW;
  for (int top : {10, 16, 22}) {
    const int headColour = gfx::GetPixel(x + 3, d->y + top + 16);
    if (headColour == d->bg) continue;
    return {top, gfx::GetPixel(x + 9, d->y + top + 5) != d->bg, headColour};
  }
  return {};
}

TEST(DrillDisplay, ShowsEachAnsweredNoteOnAboveOrBelowTheLine) {
  for (const testing::DisplayCase& display : testing::AllDisplays()) {
    if (display.kind == 1) continue;  // the two-colour face is a pattern, not one colour
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    auto* d =
        Send(DrillDisplayProc, msg::kCreate, "sequence", 60, 159, 311, 62, screen.scheme(), nullptr)
            .As<DrillDisplay>();
    Send(DrillDisplayProc, msg::kShow, d);
    NoteSequence drill = Notes({60, 62, 64}, 3);
    // The drill as it starts: plain notes on the line.
    Send(DrillDisplayProc, msg::kUpdate, d, &drill, &drill);
    NoteSequence none = Notes({}, 3);
    Send(DrillDisplayProc, msg::kUpdate, d, &drill, &none);
    for (int i = 0; i < 3; ++i) {
      const Seen seen = Look(d, i);
      EXPECT_EQ(seen.top, 16) << i;
      EXPECT_FALSE(seen.broken) << i;
      EXPECT_EQ(seen.colour, d->plainColour) << i;
    }
    EXPECT_EQ(Look(d, 3).top, -1);
    // While the answer is under way, the note just answered: right on the line, higher above,
    // lower below, in the right and wrong colours.
    NoteSequence right = Notes({60}, 3);
    Send(DrillDisplayProc, msg::kUpdate, d, &drill, &right);
    EXPECT_EQ(Look(d, 0).top, 16);
    EXPECT_EQ(Look(d, 0).colour, d->rightColour);
    NoteSequence high = Notes({60, 65}, 3);
    Send(DrillDisplayProc, msg::kUpdate, d, &drill, &high);
    EXPECT_EQ(Look(d, 1).top, 10);
    EXPECT_TRUE(Look(d, 1).broken);
    EXPECT_EQ(Look(d, 1).colour, d->wrongColour);
    NoteSequence low = Notes({60, 61}, 3);
    Send(DrillDisplayProc, msg::kUpdate, d, &drill, &low);
    EXPECT_EQ(Look(d, 1).top, 22);
    // A whole answer: every note in the plain colour, the wrong one below.
    NoteSequence whole = Notes({60, 62, 63}, 3);
    Send(DrillDisplayProc, msg::kUpdate, d, &drill, &whole);
    EXPECT_EQ(Look(d, 0).top, 16);
    EXPECT_EQ(Look(d, 2).top, 22);
    EXPECT_TRUE(Look(d, 2).broken);
    EXPECT_EQ(Look(d, 2).colour, d->plainColour);
    Send(DrillDisplayProc, msg::kDestroy, d);
  }
}

}  // namespace
}  // namespace qlt
