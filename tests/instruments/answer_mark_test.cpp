// The answer mark: right and wrong pictures at the pointer while the button is held, placement
// near the screen's edges, the screen put back exactly, and "quiz" on every instrument.
#include <gtest/gtest.h>

#include "instruments/answer_mark.h"
#include "instruments/instrument_panel.h"
#include "tests/instruments/instrument_fixture.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::InstrumentScreen;

// Pixels of the mark, relative to its top-left corner: (17, 1) is on the stem of both notes,
// (15, 5) on the first stroke across the wrong one's stem, (16, 0) on the outline only.
TEST(AnswerMarkTest, RightAndWrongPicturesWhileTheButtonIsHeld) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    InstrumentScreen screen(display);
    screen.FillBackdrop();
    const std::vector<uint8_t> backdrop = screen.Pixels();
    screen.SetPointer(200, 100);
    const int left = 180, top = 90;
    for (const bool right : {true, false}) {
      SCOPED_TRACE(right ? "right" : "wrong");
      int stem = -1, stroke = -1, outline = -1;
      const int before = screen.Pixel(left + 15, top + 5);
      screen.HoldButton(2, [&] {
        stem = screen.Pixel(left + 17, top + 1);
        stroke = screen.Pixel(left + 15, top + 5);
        outline = screen.Pixel(left + 16, top + 0);
      });
      EXPECT_EQ(ShowAnswerMark(60, right ? 60 : 61), right ? 1 : 0);
      const int mark =
          screen.Ink(right ? screen.scheme()->correctColour : screen.scheme()->wrongColour);
      EXPECT_EQ(stem, mark);
      EXPECT_EQ(outline, 0);
      EXPECT_EQ(stroke, right ? before : mark);
      EXPECT_EQ(screen.Pixels(), backdrop) << "the screen under the mark is put back";
    }
  }
}

TEST(AnswerMarkTest, PlacementStaysOnTheScreen) {
  struct Case {
    int pointer, mark;
  };
  for (const Case c : {Case{100, 80}, Case{20, 0}, Case{19, 2}, Case{0, 2}}) {
    EXPECT_EQ(AnswerMarkLeft(c.pointer), c.mark) << c.pointer;
  }
  for (const Case c : {Case{100, 90}, Case{10, 0}, Case{9, 2}, Case{0, 2}}) {
    EXPECT_EQ(AnswerMarkTop(c.pointer), c.mark) << c.pointer;
  }
  // At the bottom right corner the mark runs off the screen; the rest is put back.
  InstrumentScreen screen(DisplayCase{2});
  screen.FillBackdrop();
  const std::vector<uint8_t> backdrop = screen.Pixels();
  screen.SetPointer(screen.maxX(), screen.maxY());
  EXPECT_EQ(ShowAnswerMark(1, 1), 1);
  EXPECT_EQ(screen.Pixels(), backdrop);
}

// A click judged on either instrument: the note clicked comes back whatever was expected, the
// mark tells right from wrong, and the instrument looks as before afterwards.
TEST(AnswerMarkTest, QuizAnswersTheNoteClickedOnEveryInstrument) {
  struct Case {
    int16_t kind;
    int x, y, note;
  };
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    InstrumentScreen screen(display);
    const InstrumentPlace place = InstrumentPlaceFor(static_cast<int16_t>(display.kind));
    const int keyY = place.keyboardY + place.whiteHeight - 4;  // below the black keys
    const int stringY = place.neckY + 2 + 4;                   // the high E string
    const Case cases[] = {
        {kPiano, place.keyboardX + 4, keyY, 36},
        {kGuitar, place.neckX + 10, stringY, 64},
        {kGuitar, place.neckX + 40 + 40 * 4 + 10, stringY, 69},
    };
    for (const Case& c : cases) {
      auto* panel =
          Send(InstrumentPanelProc, msg::kCreate, "instrument", c.kind).As<InstrumentPanel>();
      Send(InstrumentPanelProc, msg::kShow, panel);
      const std::vector<uint8_t> shown = screen.Pixels();
      screen.SetPointer(c.x, c.y);
      for (const int16_t expected :
           {static_cast<int16_t>(c.note), static_cast<int16_t>(c.note + 1)}) {
        SCOPED_TRACE(expected);
        const bool right = expected == c.note;
        int stem = -1;
        screen.HoldButton(
            1, [&] { stem = screen.Pixel(AnswerMarkLeft(c.x) + 17, AnswerMarkTop(c.y) + 1); });
        EXPECT_EQ(Send(InstrumentPanelProc, msg::kQuiz, panel, expected).value(), c.note);
        EXPECT_EQ(stem, screen.Ink(right ? screen.scheme()->correctColour
                                         : screen.scheme()->wrongColour));
        EXPECT_EQ(screen.TakeNotes(), std::vector<int>{c.note}) << "sounded once";
        EXPECT_EQ(screen.Pixels(), shown);
      }
      Send(InstrumentPanelProc, msg::kDestroy, panel);
    }
  }
}

}  // namespace
}  // namespace qlt
