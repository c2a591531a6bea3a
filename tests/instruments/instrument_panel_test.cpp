// The instrument panel: which instrument it holds on each display kind, what it passes on and
// answers, "UPDATE" between piano and guitar, an unknown kind, and switching instruments with
// the background's "clear inst".
#include <gtest/gtest.h>

#include "app/background_panel.h"
#include "core/handles.h"
#include "core/option_set_record.h"
#include "instruments/guitar_neck.h"
#include "instruments/instrument_panel.h"
#include "instruments/instrument_switch.h"
#include "instruments/piano_keyboard.h"
#include "options/option_set.h"
#include "tests/instruments/instrument_fixture.h"
#include "toolkit/color_scheme.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::InstrumentScreen;

// The expected rectangles are those of the instrument itself: the panel has no size of its own and
// takes over the place of what it holds.
TEST(InstrumentPanelTest, HoldsTheInstrumentAtItsPlaceOnEveryDisplay) {
  struct Case {
    int display;
    int16_t kind;
    int x, y, w, h;
  };
  const Case cases[] = {
      {0, kPiano, 22, 235, 671, 104}, {1, kPiano, 14, 130, 613, 64},
      {2, kPiano, 14, 235, 613, 104}, {3, kPiano, 14, 235, 613, 104},
      {0, kGuitar, 48, 242, 602, 88}, {1, kGuitar, 16, 132, 602, 64},
      {2, kGuitar, 16, 242, 602, 88}, {3, kGuitar, 16, 242, 602, 88},
  };
  for (const Case& c : cases) {
    // Puts both parts of the case into one number, with the display in the tens and the kind in
    // the units.
    SCOPED_TRACE(c.display * 10 + c.kind);
    InstrumentScreen screen(DisplayCase{c.display});
    auto* panel =
        Send(InstrumentPanelProc, msg::kCreate, "instrument", c.kind).As<InstrumentPanel>();
    EXPECT_EQ(panel->kind, c.kind);
    // Comparing two truth values checks both directions: the keyboard exists for the piano and is
    // null for the guitar.
    EXPECT_EQ(panel->keyboard != nullptr, c.kind == kPiano);
    EXPECT_EQ(panel->guitar != nullptr, c.kind == kGuitar);
    EXPECT_EQ(panel->x, c.x);
    EXPECT_EQ(panel->y, c.y);
    EXPECT_EQ(panel->w, c.w);
    EXPECT_EQ(panel->h, c.h);
    Send(InstrumentPanelProc, msg::kDestroy, panel);
  }
}

TEST(InstrumentPanelTest, ActPassesOnAndConsumesTheEvent) {
  InstrumentScreen screen(DisplayCase{2});
  auto* panel = Send(InstrumentPanelProc, msg::kCreate, "instrument", kPiano).As<InstrumentPanel>();
  Send(InstrumentPanelProc, msg::kShow, panel);
  struct Case {
    int x, y, active, note;
  };
  // The panel starts at x 14. At 20 the press is on the lowest white key, note 36; at 15 it is
  // inside the panel but on no key, so it is active yet answers 0; at 13 it is outside.
  for (const Case c : {Case{20, 320, 1, 36}, Case{15, 320, 1, 0}, Case{13, 320, 0, 0}}) {
    SCOPED_TRACE(c.x);
    screen.PressAt(c.x, c.y);
    EXPECT_EQ(Send(InstrumentPanelProc, msg::kActiveQ, panel).value(), c.active);
    if (!c.active) continue;
    EXPECT_EQ(Send(InstrumentPanelProc, msg::kAct, panel).value(), c.note);
    // PressAt leaves pending at 0. It must become -1 even for the press that hits no key, or the
    // same press could be handled a second time.
    EXPECT_EQ(screen.input()->pending, -1) << "the press is consumed, once";
    EXPECT_EQ(screen.TakeNotes(), c.note ? std::vector<int>{c.note} : std::vector<int>{});
  }
  // A note shown and played through the panel.
  EXPECT_EQ(Send(InstrumentPanelProc, msg::kPlayAct, panel, 60, 10).value(), 0);
  EXPECT_EQ(screen.TakeNotes(), std::vector<int>{60});
  Send(InstrumentPanelProc, msg::kDestroy, panel);
}

TEST(InstrumentPanelTest, UpdateReplacesTheInstrumentOnlyWhenTheKindChanges) {
  InstrumentScreen screen(DisplayCase{2});
  auto* panel = Send(InstrumentPanelProc, msg::kCreate, "instrument", kPiano).As<InstrumentPanel>();
  // Kept to compare addresses: an update to the same kind must leave this very object in place,
  // not build an equal one.
  Object* keys = panel->keyboard;
  // The panel has not been shown yet, so any pixel that differs later was drawn by the update.
  const std::vector<uint8_t> blank = screen.Pixels();
  Send(InstrumentPanelProc, msg::kUpdate, panel, kPiano);
  EXPECT_EQ(panel->keyboard, keys) << "the same kind changes nothing";

  Send(InstrumentPanelProc, msg::kUpdate, panel, kGuitar);
  EXPECT_EQ(panel->kind, kGuitar);
  EXPECT_EQ(panel->keyboard, nullptr);
  ASSERT_NE(panel->guitar, nullptr);
  // The panel's own rectangle must follow the new instrument, from x 14 and width 613 to x 16 and
  // width 602, because clicks are tested against it.
  EXPECT_EQ(panel->x, 16);
  EXPECT_EQ(panel->w, 602);
  EXPECT_EQ(screen.Pixels(), blank) << "nothing is drawn";
  // This point is on the open high E string, note 64. The answer shows that messages now reach the
  // guitar, even though it was never drawn.
  screen.SetPointer(30, 246);
  EXPECT_EQ(Send(InstrumentPanelProc, msg::kAct, panel).value(), 64);

  Send(InstrumentPanelProc, msg::kUpdate, panel, kPiano);
  EXPECT_EQ(panel->guitar, nullptr);
  EXPECT_EQ(panel->w, 613);
  Send(InstrumentPanelProc, msg::kDestroy, panel);
}

TEST(InstrumentPanelTest, AnUnknownKindHoldsNothingAndAnswersZero) {
  InstrumentScreen screen(DisplayCase{2});
  for (const int16_t kind : {int16_t(2), int16_t(-1)}) {
    SCOPED_TRACE(kind);
    auto* panel = Send(InstrumentPanelProc, msg::kCreate, "instrument", kind).As<InstrumentPanel>();
    const std::vector<uint8_t> before = screen.Pixels();
    // The point lies inside both the piano's and the guitar's place on this display, so the zeros
    // below come from the missing instrument and not from a click that missed.
    screen.PressAt(300, 300);
    EXPECT_EQ(Send(InstrumentPanelProc, msg::kActiveQ, panel).value(), 0);
    EXPECT_EQ(Send(InstrumentPanelProc, msg::kShow, panel).value(), 0);
    EXPECT_EQ(Send(InstrumentPanelProc, msg::kAct, panel).value(), 0);
    EXPECT_EQ(Send(InstrumentPanelProc, msg::kQuiz, panel, 60).value(), 0);
    EXPECT_EQ(Send(InstrumentPanelProc, msg::kOnAction, panel, 60).value(), 0);
    EXPECT_EQ(Send(InstrumentPanelProc, msg::kPlayAct, panel, 60, 10).value(), 0);
    EXPECT_EQ(screen.Pixels(), before);
    EXPECT_TRUE(screen.TakeNotes().empty());
    // Back to a real kind, and to an unknown one again from there.
    Send(InstrumentPanelProc, msg::kUpdate, panel, kGuitar);
    EXPECT_NE(panel->guitar, nullptr);
    // Going from a real kind to an unknown one must drop the guitar and reset the width to 0, so
    // that no stale rectangle goes on accepting clicks.
    Send(InstrumentPanelProc, msg::kUpdate, panel, kind);
    EXPECT_EQ(panel->guitar, nullptr);
    EXPECT_EQ(panel->w, 0);
    Send(InstrumentPanelProc, msg::kDestroy, panel);
  }
}

TEST(InstrumentPanelTest, SwitchingStoresTheChoiceClearsTheAreaAndShowsTheOther) {
  InstrumentScreen screen(DisplayCase{2});
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  // SwitchInstrument is given only a kind, so the options, the panel and the background are
  // registered by name before the first switch.
  SetHandle("config", Handle{OptionSetProc, options});
  auto* panel = Send(InstrumentPanelProc, msg::kCreate, "instrument", kPiano).As<InstrumentPanel>();
  SetHandle("instrument", Handle{InstrumentPanelProc, panel});
  // The instrument area: x 5, y 230, to the bottom of the screen.
  auto* background = Send(BackgroundPanelProc, msg::kCreate, "background", 0, 0, 639, 349, nullptr,
                          0, 0, 5, 230, 629, 115, screen.scheme(), nullptr)
                         .As<BackgroundPanel>();
  SetHandle("background", Handle{BackgroundPanelProc, background});
  Send(InstrumentPanelProc, msg::kShow, panel);

  // Choosing the instrument already held changes nothing: no clearing, no redrawing.
  const std::vector<uint8_t> piano = screen.Pixels();
  SwitchInstrument(kPiano);
  EXPECT_EQ(screen.Pixels(), piano);
  EXPECT_EQ(panel->kind, kPiano);

  SwitchInstrument(kGuitar);
  // The choice is checked in the options as well as in the panel, since the two are separate
  // records of it.
  EXPECT_EQ(options->instrument, kGuitar);
  EXPECT_EQ(panel->kind, kGuitar);
  const int desk = screen.Ink(screen.scheme()->deskColour);
  // Where the piano's right end was, past the neck: the desktop's dots (0x88 on row 0 of 8).
  EXPECT_EQ(screen.Pixel(624, 240), desk);
  EXPECT_EQ(screen.Pixel(625, 240), 0);
  EXPECT_EQ(screen.Pixel(620, 241), 0);
  EXPECT_EQ(screen.Pixel(620, 320), desk);  // right of the neck (x 16-617)
  EXPECT_EQ(screen.Pixel(621, 320), 0);
  // The piano reached down to y 338 but the neck ends at 329, so this row shows that the strip
  // below the neck was cleared too.
  EXPECT_EQ(screen.Pixel(300, 335), 0);  // below it, row 335 & 7 = 7: a clear row
  // The neck is drawn: its strings in the line colour.
  EXPECT_EQ(screen.Pixel(100, 242 + 2 + 4), screen.Ink(screen.scheme()->instrumentFrameColour));

  SwitchInstrument(kPiano);
  EXPECT_EQ(options->instrument, kPiano);
  // This point is on the piano's lowest white key, so its colour proves that the piano was drawn
  // again and not just created.
  EXPECT_EQ(screen.Pixel(20, 320), screen.Ink(screen.scheme()->whiteKeyColour));
  // The names are removed before their objects are destroyed, so no handle is left pointing at a
  // dead one. "action" is registered again at once because the screen's input object is still
  // alive.
  ClearHandles();
  SetHandle("action", Handle{InputObjectProc, screen.input()});
  Send(BackgroundPanelProc, msg::kDestroy, background);
  Send(InstrumentPanelProc, msg::kDestroy, panel);
  Send(OptionSetProc, msg::kDestroy, options);
}

}  // namespace
}  // namespace qlt
