// Message panels: placement fitted to the screen edges on every display, the OK panel closed by
// OK or by a click outside, the YES/NO panel that only YES or NO closes, the transient message's
// place and colours, and the screen restored exactly after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock.h"
#include "platform/program_exit.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/message_panels.h"
#include "toolkit/mouse.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/ok_panel.h"
#include "toolkit/push_button.h"
#include "toolkit/text_box.h"
#include "toolkit/text_panel.h"
#include "toolkit/transient_message.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::ToolkitScreen;

// Three lines of 20 characters: a text panel of 166 x 33.
// Where a pop-up opened with the pointer at (px, py) must lie: (x, y).
struct Placement {
  int px, py;
  int x, y;
};

// The null pointer ends the list. The expected panel sizes and the click coordinates further down
// all follow from three lines of this width, so a change here means working those numbers out
// again.
const char* const kLines[] = {"                    ", "  Something to say  ",
                              "                    ", nullptr};

// The panel is the text panel with 3 pixels added on each side: 166 + 6 = 172 wide and 33 + 6 = 39
// high. It opens at the pointer unless its far edge would reach the largest coordinate. Then it is
// moved back to end 2 pixels short of it: with the pointer at max_x - 172 the edge lands on max_x,
// so x becomes max_x - 172 - 2.
TEST(OkPanel, IsLaidOutFromTheTextAndKeptTwoPixelsInsideTheEdges) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    const int max_x = screen.maxX();
    const int max_y = screen.maxY();
    // 172 x 39 pixels.
    const Placement cases[] = {
        {100, 60, 100, 60},
        {max_x, max_y, max_x - 174, max_y - 41},  // the lower right corner
        {max_x - 173, 60, max_x - 173, 60},       // ends one pixel before the largest x
        {max_x - 172, 60, max_x - 174, 60},       // reaches it
        {40, max_y - 39, 40, max_y - 41},
    };
    // Each panel is created and destroyed without being shown, so only layout and colours are
    // checked here. The placement is therefore already settled by kCreate.
    for (const Placement& c : cases) {
      SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
      auto* panel =
          Send(OkPanelProc, msg::kCreate, "warning", c.px, c.py, kLines, screen.scheme(), nullptr)
              .As<OkPanel>();
      EXPECT_EQ(panel->w, 172);
      EXPECT_EQ(panel->h, 39);
      EXPECT_EQ(panel->x, c.x);
      EXPECT_EQ(panel->y, c.y);
      const Object* text = panel->text;
      const Object* ok = panel->okButton;
      EXPECT_EQ(text->x, c.x + 3);
      EXPECT_EQ(text->y, c.y + 3);
      EXPECT_EQ(ok->w, 68);  // "   OK   " and a border of two pixels each side
      // The button sits inside the text panel's lower right corner, 3 pixels from its right edge
      // and 2 from its bottom. With the pointer at x 100 that is 103 + 166 - 68 - 3 = 198.
      EXPECT_EQ(ok->x, text->x + text->w - ok->w - 3);
      EXPECT_EQ(ok->y, text->y + text->h - ok->h - 2);
      EXPECT_EQ(static_cast<TextPanel*>(panel->text)->fg, screen.scheme()->alertFg);
      EXPECT_EQ(static_cast<TextPanel*>(panel->text)->bg, screen.scheme()->alertBg);
      Send(OkPanelProc, msg::kDestroy, panel);
    }
  }
}

// The panel opens at the lower right corner, so both directions have to be fitted. The buttons are
// a separate pair below the text, not inside it as in the OK panel, which is why the height is
// worked out from the pair.
TEST(YesNoPanel, PutsNoLeftYesRightAndIsFittedLikeTheOkPanel) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    screen.SetPointer(screen.maxX(), screen.maxY());
    auto* panel = Send(YesNoPanelProc, msg::kCreate, "warning", screen.maxX(), screen.maxY(),
                       kLines, 0, screen.scheme(), nullptr)
                      .As<YesNoPanel>();
    const auto* pair = static_cast<const OkCancelBar*>(panel->pair);
    const Object* text = panel->text;
    EXPECT_EQ(panel->w, 172);
    // Text, pair, a gap of 2 rows between them and 3 pixels above and below: a pair 20 high gives
    // 33 + 20 + 2 + 6 = 61.
    EXPECT_EQ(panel->h, 33 + pair->h + 2 + 6);
    EXPECT_EQ(panel->x, screen.maxX() - panel->w - 2);
    EXPECT_EQ(panel->y, screen.maxY() - panel->h - 2);
    EXPECT_EQ(pair->x, text->x);
    EXPECT_EQ(pair->y, text->y + text->h + 2);
    EXPECT_EQ(pair->w, text->w);
    EXPECT_EQ(pair->cancelButton->label, "   NO   ");
    EXPECT_EQ(pair->okButton->label, "  YES   ");
    EXPECT_LT(pair->cancelButton->x, pair->okButton->x);
    EXPECT_EQ(static_cast<TextPanel*>(panel->text)->fg, screen.scheme()->alertFg);

    // The pointer starts over YES.
    Send(YesNoPanelProc, msg::kShow, panel);
    int16_t mx = 0;
    int16_t my = 0;
    // The position is read back from the mouse, because the input object still holds the corner
    // given to SetPointer above.
    MousePosition(mx, my);
    const TextButton* yes = pair->okButton;
    EXPECT_GE(mx, yes->x);
    EXPECT_LT(mx, yes->x + yes->w);
    EXPECT_GE(my, yes->y);
    // The bottom row of the button does not count, in keeping with PointInRect: for a button at y
    // 141 and 14 high, the pointer has to be on rows 141 to 153.
    EXPECT_LT(my, yes->y + yes->h - 1);
    Send(YesNoPanelProc, msg::kDestroy, panel);
  }
}

// The two panels are switched differently. The OK panel is created in the alert colours and
// recoloured by kUpdate, foreground first, while the YES/NO panel takes a flag before the scheme
// at creation: 0 for the alert colours, 1 for the text colours.
TEST(MessagePanels, TextIsInTheAlertColoursUnlessToldOtherwise) {
  ToolkitScreen screen;
  const ColorScheme* scheme = screen.scheme();
  auto* ok =
      Send(OkPanelProc, msg::kCreate, "warning", 10, 10, kLines, scheme, nullptr).As<OkPanel>();
  Send(OkPanelProc, msg::kUpdate, ok, scheme->textFg, scheme->textBg);
  EXPECT_EQ(static_cast<TextPanel*>(ok->text)->fg, scheme->textFg);
  EXPECT_EQ(static_cast<TextPanel*>(ok->text)->bg, scheme->textBg);
  Send(OkPanelProc, msg::kDestroy, ok);
  for (int keep : {0, 1}) {
    auto* ask = Send(YesNoPanelProc, msg::kCreate, "warning", 10, 10, kLines, keep, scheme, nullptr)
                    .As<YesNoPanel>();
    const auto* text = static_cast<TextPanel*>(ask->text);
    EXPECT_EQ(text->fg, keep ? scheme->textFg : scheme->alertFg);
    EXPECT_EQ(text->bg, keep ? scheme->textBg : scheme->alertBg);
    Send(YesNoPanelProc, msg::kDestroy, ask);
  }
}

// Panels opened with the pointer at (100, 100) on the 640 x 350 screen:
//   OK panel: text (103, 103) 166 x 33, OK button (198, 122) 68 x 12;
//   YES/NO panel: the pair (103, 138) 166 x 20, NO (106, 141) and YES (196, 141), 70 x 14.
constexpr const char* kClickOk = "click 230 127\n";
// Inside the text, but left of the OK button's first column at 198 and above its top row at 122.
constexpr const char* kClickText = "click 120 110\n";
// Both panels end at x 271, so this point is outside either of them.
constexpr const char* kClickOutside = "click 400 300\n";
// YES covers x 196 to 265.
constexpr const char* kClickYes = "click 230 147\n";
// NO covers x 106 to 175.
constexpr const char* kClickNo = "click 140 147\n";
// On the buttons' rows, but in the gap from x 176 to 195, so it hits the pair without hitting a
// button.
constexpr const char* kClickBetween = "click 185 147\n";

// Each case runs kAct against a scripted series of inputs. OK answers 1 and a click outside
// answers 0, while a click on the text or a key leaves the panel waiting for the next input.
TEST(OkPanel, ClosesOnOkOrOnAClickOutsideAndNotOnItsText) {
  struct Case {
    const char* name;
    std::string script;
    int answer;        // -2: still open when the script ran out
    bool leftPending;  // the closing click stays for the caller
  };
  const Case cases[] = {
      {"OK", kClickOk, 1, false},
      {"text, then OK", std::string(kClickText) + kClickOk, 1, false},
      {"key, then outside", std::string("key Enter\n") + kClickOutside, 0, true},
      {"outside", kClickOutside, 0, true},
      {"text only", kClickText, -2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The default case is kind 2, the 640 x 350 screen that the click coordinates were worked out
    // for.
    ToolkitScreen screen(DisplayCase{}, c.script);
    screen.SetPointer(100, 100);  // the click that opened it
    auto* panel =
        Send(OkPanelProc, msg::kCreate, "warning", 100, 100, kLines, screen.scheme(), nullptr)
            .As<OkPanel>();
    // The scripted clicks are fixed numbers. If the layout moves, the test stops here instead of
    // reporting wrong answers from clicks that missed.
    ASSERT_EQ(panel->okButton->x, 198);
    Send(OkPanelProc, msg::kShow, panel);
    if (c.answer == -2) {
      // A panel still waiting when the script runs out is ended by ProgramExit, which lets the
      // test show that it stays open without hanging. The panel still exists afterwards and is
      // destroyed below.
      EXPECT_THROW(Send(OkPanelProc, msg::kAct, panel), pc::ProgramExit);
    } else {
      EXPECT_EQ(Send(OkPanelProc, msg::kAct, panel).value(), c.answer);
      // 0 is a click still waiting and -1 is none. A click outside is left for whatever lies under
      // it, while a click on OK is used up by the panel.
      EXPECT_EQ(screen.input()->pending, c.leftPending ? 0 : -1);
    }
    Send(OkPanelProc, msg::kDestroy, panel);
  }
}

// YES answers 1 and NO answers -1. In the long case, every input before the last one must be
// passed over, since the expected answer can come only from the final click on NO.
TEST(YesNoPanel, OnlyYesOrNoClosesIt) {
  struct Case {
    const char* name;
    std::string script;
    int answer;  // -2: still open when the script ran out
  };
  const Case cases[] = {
      {"YES", kClickYes, 1},
      {"NO", kClickNo, -1},
      {"outside, text, between the buttons, a key, then NO",
       std::string(kClickOutside) + kClickText + kClickBetween + "key y\n" + kClickNo, -1},
      {"outside and text only", std::string(kClickOutside) + kClickText + kClickBetween, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolkitScreen screen(DisplayCase{}, c.script);
    screen.SetPointer(100, 100);
    auto* panel =
        Send(YesNoPanelProc, msg::kCreate, "warning", 100, 100, kLines, 1, screen.scheme(), nullptr)
            .As<YesNoPanel>();
    ASSERT_EQ(static_cast<OkCancelBar*>(panel->pair)->okButton->x, 196);
    Send(YesNoPanelProc, msg::kShow, panel);
    if (c.answer == -2) {
      EXPECT_THROW(Send(YesNoPanelProc, msg::kAct, panel), pc::ProgramExit);
    } else {
      EXPECT_EQ(Send(YesNoPanelProc, msg::kAct, panel).value(), c.answer);
      EXPECT_EQ(screen.input()->pending, -1) << "the closing click is consumed";
    }
    Send(YesNoPanelProc, msg::kDestroy, panel);
  }
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in Case;
// kLines needs no capture because it is not a local variable.
TEST(MessagePanels, RestoreTheScreenExactlyWhenTheyClose) {
  struct Case {
    const char* name;
    std::string script;
    void (*open)();
  };
  const Case cases[] = {
      {"show message", kClickOk, [] { ShowMessage(kLines); }},
      {"show message in text colours", kClickOutside, [] { ShowMessageInTextColours(kLines); }},
      {"ask yes or no", std::string(kClickText) + kClickYes,
       [] { EXPECT_EQ(AskYesOrNo(kLines), 1); }},
      {"ask yes or no, literal lines", kClickNo,
       [] {
         // Lines given in braces need no null pointer at the end, unlike kLines.
         EXPECT_EQ(
             AskYesOrNo({"                    ", "  Something to say  ", "                    "}),
             -1);
       }},
      {"flash", "", [] { FlashTransientMessage(kLines, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolkitScreen screen(DisplayCase{}, c.script);
    screen.FillBackdrop();
    // The copy has to be taken after the backdrop is painted and before the panel opens, or the
    // comparison would prove nothing about the restored area.
    const std::vector<uint8_t> before = screen.Pixels();
    // The functions under test take no position, so this is what puts the buttons where the
    // scripted clicks expect them.
    screen.SetPointer(100, 100);
    c.open();
    // Compared as a truth value, so a failure does not print the contents of the frames.
    EXPECT_TRUE(screen.Pixels() == before);
  }
}

TEST(TransientMessage, IsCentredOnThePointerAndKeptOnTheScreen) {
  // "  OK  " in three lines: a box of 58 x 37.
  const char* const lines[] = {"      ", "  OK  ", "      ", nullptr};
  ToolkitScreen screen;
  const int max_x = screen.maxX();
  const int max_y = screen.maxY();
  // Half the size is taken off the pointer position: 100 - 29 = 71 and 100 - 18 = 82. A negative
  // result becomes 2, so pointer x 28 gives -1 and then 2, while 29 gives 0 and stays. On the
  // right and at the bottom the box is moved back to the largest coordinate less its size, without
  // the 2 pixels that the OK panel keeps.
  const Placement cases[] = {
      {100, 100, 71, 82},
      {5, 100, 2, 82},  // nearer than half a width to the left edge
      {28, 100, 2, 82},
      {29, 100, 0, 82},  // exactly half a width: centred
      {max_x - 3, 100, max_x - 58, 82},
      {300, max_y, 271, max_y - 37},
      {300, 5, 271, 2},  // would pass the top
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
    Object* box = CreateTransientBox(lines, 1, c.px, c.py);
    EXPECT_EQ(box->w, 58);
    EXPECT_EQ(box->h, 37);
    EXPECT_EQ(box->x, c.x);
    EXPECT_EQ(box->y, c.y);
    // The caller owns the box and destroys it through the text box's own procedure.
    Send(TextBoxProc, msg::kDestroy, box);
  }
}

TEST(TransientMessage, ColoursTellGoodFromBadOnTheSixteenColourDisplayOnly) {
  const char* const lines[] = {"       ", " OOPS! ", "       ", nullptr};
  struct Case {
    DisplayCase display;
    int good;
    int fg, bg;
  };
  // Kind 2 uses 0 on 10 for good and 14 on 4 for bad, and the black and white setting does not
  // change that. The other kinds use 0 on 1 for both.
  const Case cases[] = {
      {{2}, 1, 0, 10}, {{2}, 0, 14, 4}, {{1}, 1, 0, 1},        {{1}, 0, 0, 1},
      {{0}, 0, 0, 1},  {{3}, 1, 0, 1},  {{2, true}, 0, 14, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.display.kind) + (c.good ? " good" : " bad"));
    ToolkitScreen screen(c.display);
    auto* box =
        static_cast<TextBox*>(CreateTransientBox(lines, static_cast<int16_t>(c.good), 300, 100));
    EXPECT_EQ(box->fg, c.fg);
    EXPECT_EQ(box->bg, c.bg);
    Send(TextBoxProc, msg::kDestroy, box);
  }
}

TEST(TransientMessage, StaysHalfASecondAndConsumesAClickMadeMeanwhile) {
  ToolkitScreen screen;
  screen.SetPointer(300, 100);
  screen.Click(310, 105);  // counted by the driver while the message is up
  const double start = ClockNow();
  FlashTransientMessage({"      ", "  OK  ", "      "}, 1);
  // The clock difference is in hundredths of a second, so 50 is the half second.
  EXPECT_GE(ElapsedSince(start), 50);
  // This alone might not tell a consumed click from one that was never polled. The check on x
  // settles it: the pointer was set to 300, and only taking the click can have made it 310.
  EXPECT_EQ(screen.input()->pending, -1);
  EXPECT_EQ(screen.input()->x, 310) << "the click was taken, then consumed";
}

}  // namespace
}  // namespace qlt
