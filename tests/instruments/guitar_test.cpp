// The guitar: the neck's layout on every display kind, the first position of a note (open
// strings first), a click on a string position or the neck's edge, and the notes out of range.
#include <gtest/gtest.h>

#include "instruments/fretboard.h"
#include "instruments/guitar_neck.h"
#include "instruments/guitar_tables.h"
#include "instruments/instrument_panel.h"
#include "instruments/open_strings_row.h"
#include "sound/input_object.h"
#include "tests/instruments/instrument_fixture.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::InstrumentScreen;

GuitarNeck* MakeNeck(int16_t kind) {
  const InstrumentPlace place = InstrumentPlaceFor(kind);
  return Send(GuitarNeckProc, msg::kCreate, "neck", place.neckX, place.neckY, nullptr)
      .As<GuitarNeck>();
}

int StringLineY(const GuitarNeck* n, int s) {
  const auto* open = static_cast<const OpenStringsRow*>(n->openStrings);
  return n->y + 2 + open->cellHeight * s + kStringRow;
}

// The colour of the string line of string s at cell f (-1: the open string).
int StringAt(InstrumentScreen& screen, const GuitarNeck* n, int s, int f) {
  const int x = f < 0 ? n->x + 2 + 20 : n->x + 40 + 40 * f + 20;
  return screen.Pixel(x, StringLineY(n, s));
}

TEST(GuitarTest, NeckLayoutOnEveryDisplay) {
  struct Case {
    int kind, x, y, h, cell;
  };
  for (const Case c : {Case{0, 48, 242, 88, 14}, Case{1, 16, 132, 64, 10}, Case{2, 16, 242, 88, 14},
                       Case{3, 16, 242, 88, 14}}) {
    SCOPED_TRACE(c.kind);
    InstrumentScreen screen(DisplayCase{c.kind});
    GuitarNeck* n = MakeNeck(static_cast<int16_t>(c.kind));
    EXPECT_EQ(n->x, c.x);
    EXPECT_EQ(n->y, c.y);
    EXPECT_EQ(n->w, 602);
    EXPECT_EQ(n->h, c.h);
    EXPECT_EQ(n->openStrings->x, c.x + 2);
    EXPECT_EQ(n->frets->x, c.x + 40);
    EXPECT_EQ(n->frets->w, 558);
    EXPECT_EQ(n->frets->h, 6 * c.cell);
    Send(GuitarNeckProc, msg::kShow, n);
    // Every string is a line of the line colour over the whole neck.
    const int line = screen.Ink(screen.scheme()->instrumentFrameColour);
    for (int s = 0; s < kStringCount; ++s) {
      EXPECT_EQ(screen.Pixel(c.x + 2, c.y + 2 + c.cell * s + 4), line) << s;
      EXPECT_EQ(screen.Pixel(c.x + 40 + 557, c.y + 2 + c.cell * s + 4), line) << s;
    }
    Send(GuitarNeckProc, msg::kDestroy, n);
  }
}

TEST(GuitarTest, ANoteLightsItsFirstPosition) {
  struct Case {
    int note;
    int s, f;  // f -1: the open string
  };
  const Case cases[] = {
      {64, 0, -1},  // the open high E, not fret 5 of the B string
      {69, 0, 4},  {40, 5, -1}, {41, 5, 0}, {59, 1, -1}, {60, 1, 0},
      {78, 0, 13}, {50, 3, -1}, {46, 4, 0}, {65, 0, 0},
  };
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    InstrumentScreen screen(display);
    GuitarNeck* n = MakeNeck(static_cast<int16_t>(display.kind));
    Send(GuitarNeckProc, msg::kShow, n);
    // Off the sixteen-colour display a lit string is drawn in black: it vanishes.
    const int lit = screen.Ink(screen.scheme()->instrumentMarkColour);
    const int line = screen.Ink(screen.scheme()->instrumentFrameColour);
    const std::vector<uint8_t> shown = screen.Pixels();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.note);
      Send(GuitarNeckProc, msg::kOnAction, n, c.note);
      EXPECT_EQ(StringAt(screen, n, c.s, c.f), lit);
      int count = 0;  // exactly one position is lit
      for (int s = 0; s < kStringCount; ++s) {
        for (int f = -1; f < kFretCellCount; ++f) count += StringAt(screen, n, s, f) == lit;
      }
      EXPECT_EQ(count, 1);
      Send(GuitarNeckProc, msg::kOffAction, n, c.note);
      EXPECT_EQ(StringAt(screen, n, c.s, c.f), line);
    }
    EXPECT_EQ(screen.Pixels(), shown);
    EXPECT_TRUE(screen.TakeNotes().empty()) << "showing a note is silent";
    Send(GuitarNeckProc, msg::kDestroy, n);
  }
}

TEST(GuitarTest, TwoColourStringLinesLieTenPixelsApart) {
  InstrumentScreen screen(DisplayCase{1});
  GuitarNeck* n = MakeNeck(1);
  Send(GuitarNeckProc, msg::kShow, n);
  Send(GuitarNeckProc, msg::kOnAction, n, 45);  // open A, string 4
  // The lit string is drawn in black here: it vanishes.
  EXPECT_EQ(screen.Pixel(n->x + 10, n->y + 2 + 10 * 4 + 4), 0);
  EXPECT_EQ(screen.Pixel(n->x + 10, n->y + 2 + 10 * 3 + 4), 1);
  Send(GuitarNeckProc, msg::kDestroy, n);
}

TEST(GuitarTest, AClickPlaysThePositionUnderThePointer) {
  struct Case {
    int x, y, note;
    const char* where;
  };
  // Neck at (16, 242): open strings x 18-57, frets from x 56, strings from y 244, 14 apart.
  const Case cases[] = {
      {30, 246, 64, "open high E"},
      {30, 244 + 14 * 5 + 3, 40, "open low E"},
      {56 + 40 * 4 + 5, 244 + 3, 69, "string 0, fret 5"},
      {56 + 40 * 13 + 30, 244 + 14 * 2 + 5, 55 + 14, "string 2, fret 14"},
      {16 + 601, 300, 45 + 14, "right edge of the neck: string 4, the last fret"},
      {100, 242 + 86, 41 + 1, "bottom edge of the neck: the low string"},
      {16, 250, 65, "left edge of the neck, outside the open strings: fret 1"},
  };
  InstrumentScreen screen(DisplayCase{2});
  GuitarNeck* n = MakeNeck(2);
  Send(GuitarNeckProc, msg::kShow, n);
  const std::vector<uint8_t> shown = screen.Pixels();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    screen.SetPointer(c.x, c.y);
    ASSERT_EQ(Send(GuitarNeckProc, msg::kActiveQ, n).value(), 1);
    EXPECT_EQ(Send(GuitarNeckProc, msg::kAct, n).value(), c.note);
    EXPECT_EQ(screen.TakeNotes(), std::vector<int>{c.note});
    EXPECT_EQ(Send(GuitarNeckProc, msg::kQuiz, n, 60).value(), c.note);
    screen.TakeNotes();
    EXPECT_EQ(screen.Pixels(), shown) << "lit only while the button is held";
  }
  Send(GuitarNeckProc, msg::kDestroy, n);
}

TEST(GuitarTest, AStringIsLitWhileTheButtonIsHeld) {
  InstrumentScreen screen(DisplayCase{2}, "press 100 260\nwait 50\nrelease\nwait 500\n");
  GuitarNeck* n = MakeNeck(2);
  Send(GuitarNeckProc, msg::kShow, n);
  Send(InputObjectProc, msg::kAct, screen.input());
  ASSERT_EQ(screen.input()->y, 260);
  // "ACT" waits for the mouse driver's button: the scripted press is held 50 ms.
  const int64_t start_us = screen.machine().clock().now_us();
  EXPECT_EQ(Send(GuitarNeckProc, msg::kAct, n).value(), 61);
  EXPECT_GE(screen.machine().clock().now_us() - start_us, 40000);
  EXPECT_EQ(screen.TakeNotes(), std::vector<int>{61});
  // "quiz" waits through the answer mark, which asks the input object.
  int seen = -1;
  screen.HoldButton(1, [&] { seen = StringAt(screen, n, 1, 1); });
  EXPECT_EQ(Send(GuitarNeckProc, msg::kQuiz, n, 64).value(), 61);
  EXPECT_EQ(seen, screen.Ink(screen.scheme()->instrumentMarkColour));
  EXPECT_EQ(StringAt(screen, n, 1, 1), screen.Ink(screen.scheme()->instrumentFrameColour));
  Send(GuitarNeckProc, msg::kDestroy, n);
}

TEST(GuitarTest, NotesOutOfRangeShowTheSorryPanelAndPlayNothing) {
  // Each panel waits for a click; the click outside it closes it.
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    InstrumentScreen screen(
        display, "wait 20\nclick 5 5\nwait 20\nclick 5 5\nwait 20\nclick 5 5\nwait 50\n");
    GuitarNeck* n = MakeNeck(static_cast<int16_t>(display.kind));
    Send(GuitarNeckProc, msg::kShow, n);
    screen.SetPointer(300, 100);
    const std::vector<uint8_t> shown = screen.Pixels();
    for (int note : {39, 79, 0}) {
      SCOPED_TRACE(note);
      EXPECT_EQ(Send(GuitarNeckProc, msg::kPlayAct, n, note, 50).value(), 0);
      EXPECT_EQ(screen.input()->x, 5) << "the panel waited for the click";
      EXPECT_EQ(screen.Pixels(), shown) << "and put the screen back";
      Send(InputObjectProc, msg::kReset, screen.input());
      screen.SetPointer(300, 100);
    }
    EXPECT_TRUE(screen.TakeNotes().empty());
    Send(GuitarNeckProc, msg::kDestroy, n);
  }
  InstrumentScreen screen(DisplayCase{2});
  GuitarNeck* n = MakeNeck(2);
  Send(GuitarNeckProc, msg::kShow, n);
  const std::vector<uint8_t> shown = screen.Pixels();
  // Shown notes out of range are ignored without a panel.
  for (int note : {39, 79, 0, -5}) {
    EXPECT_EQ(Send(FretboardProc, msg::kOnAction, n->frets, note).value(), 0);
    EXPECT_EQ(Send(GuitarNeckProc, msg::kOffAction, n, note).value(), 0);
  }
  EXPECT_EQ(screen.Pixels(), shown);
  // In range, "play act" lights and sounds the note at its first position.
  EXPECT_EQ(Send(GuitarNeckProc, msg::kPlayAct, n, 64, 10).value(), 0);
  EXPECT_EQ(Send(GuitarNeckProc, msg::kPlayAct, n, 78, 10).value(), 0);
  EXPECT_EQ(screen.TakeNotes(), (std::vector<int>{64, 78}));
  EXPECT_EQ(screen.Pixels(), shown);
  Send(GuitarNeckProc, msg::kDestroy, n);
}

TEST(GuitarTest, FretboardDotsSitBetweenTheStrings) {
  InstrumentScreen screen(DisplayCase{2});
  GuitarNeck* n = MakeNeck(2);
  Send(GuitarNeckProc, msg::kShow, n);
  const int dot = screen.Ink(screen.scheme()->keyDownColour);
  const int bx = n->frets->x, by = n->frets->y;
  for (int f : {2, 4, 8}) EXPECT_EQ(screen.Pixel(bx + 40 * f + 20, by + 3 * 14 - 2), dot) << f;
  for (int f : {6, 11}) {
    EXPECT_EQ(screen.Pixel(bx + 40 * f + 20, by + 14 - 2), dot) << f;
    EXPECT_EQ(screen.Pixel(bx + 40 * f + 20, by + 5 * 14 - 2), dot) << f;
    EXPECT_NE(screen.Pixel(bx + 40 * f + 20, by + 3 * 14 - 2), dot) << f;
  }
  EXPECT_NE(screen.Pixel(bx + 40 * 0 + 20, by + 3 * 14 - 2), dot);
  Send(GuitarNeckProc, msg::kDestroy, n);
}

}  // namespace
}  // namespace qlt
