// Text and value fields: sizes of panels, boxes, fields and check boxes from the font metrics,
// where their text goes, "UPDATE" never drawing, and the check box's answers and tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/check_box.h"
#include "toolkit/edit_field.h"
#include "toolkit/integer_field.h"
#include "toolkit/text_box.h"
#include "toolkit/text_field.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::ToolkitScreen;

// A line table carries no count: the null pointer ends it, so a table without one would be read
// past its end. The width comes from the first string alone, which is why the strings of a table
// are kept equally long.
const char* const kThreeOfTwenty[] = {"12345678901234567890", "                    ",
                                      "abcdefghijklmnopqrst", nullptr};
const char* const kOneOfTen[] = {"1234567890", nullptr};
const char* const kTwoOfFive[] = {"12345", "67890", nullptr};
// With the null in first place there is no line to measure, and only margins and borders remain: 4
// x 4 inside, 6 x 6 for a panel and 10 x 10 for a text box.
const char* const kNone[] = {nullptr};
// Character DB is the solid block of the PC character set. It fills its whole 8 x 8 cell with the
// foreground colour, so a probe at any pixel of the cell tells text from background.
const char* const kBlocks[] = {"\xDB\xDB", "\xDB\xDB", nullptr};

TEST(TextPanelTest, SizeFollowsTheFirstLineAndTheLineCount) {
  struct Case {
    const char* name;
    const char* const* lines;
    int w, h;
  };
  // The width is 8 per character plus 4 of margin and 2 of border, the height 9 per line plus the
  // same 6. Two lines of 5 give 40 + 6 = 46 by 18 + 6 = 24.
  const Case cases[] = {
      {"three lines of 20", kThreeOfTwenty, 166, 33},  // inner 164 x 31
      {"one line of 10", kOneOfTen, 86, 15},
      {"two lines of 5", kTwoOfFive, 46, 24},
      {"no lines", kNone, 6, 6},
  };
  ToolkitScreen screen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* p = Send(TextPanelProc, msg::kCreate, "panel", 10, 20, screen.scheme(), c.lines, nullptr)
                  .As<TextPanel>();
    EXPECT_EQ(p->w, c.w);
    EXPECT_EQ(p->h, c.h);
    EXPECT_EQ(Send(TextPanelProc, msg::kDestroy, p).value(), 1);
  }
}

TEST(TextBoxTest, SizeFollowsTheFirstLineAndTheLineCountAndUpdateResizes) {
  struct Case {
    const char* name;
    const char* const* lines;
    int w, h, innerW, innerH;
  };
  // The inner rectangle is the text plus 4, and the frame adds 3 on each side, 1 of outer border
  // and 2 of face. One line of 10 gives 80 + 4 = 84 inside and 84 + 6 = 90 outside.
  const Case cases[] = {
      {"one line of 10", kOneOfTen, 90, 19, 84, 13},
      {"three lines of 20", kThreeOfTwenty, 170, 37, 164, 31},
      {"two lines of 5", kTwoOfFive, 50, 28, 44, 22},
      {"no lines", kNone, 10, 10, 4, 4},
  };
  ToolkitScreen screen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* b =
        Send(TextBoxProc, msg::kCreate, "description", 10, 20, screen.scheme(), c.lines, nullptr)
            .As<TextBox>();
    EXPECT_EQ(b->w, c.w);
    EXPECT_EQ(b->h, c.h);
    EXPECT_EQ(b->innerW, c.innerW);
    EXPECT_EQ(b->innerH, c.innerH);
    // "UPDATE" takes the new table's size and draws nothing.
    const std::vector<uint8_t> before = screen.Pixels();
    // The same one-line table is sent in each case, so the box shrinks from 170 x 37, grows from
    // 50 x 28 or 10 x 10, or stays at 90 x 19. The box was never shown, so a single drawn pixel
    // would break the comparison below.
    Send(TextBoxProc, msg::kUpdate, b, kOneOfTen);
    EXPECT_EQ(b->count, 1);
    EXPECT_EQ(b->w, 90);
    EXPECT_EQ(b->h, 19);
    EXPECT_EQ(screen.Pixels(), before);
    EXPECT_EQ(Send(TextBoxProc, msg::kDestroy, b).value(), 1);
  }
}

TEST(TextPanelTest, LinesAreDrawnRowsApartInsideTheBorderAndUpdateKeepsTheSize) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* p = Send(TextPanelProc, msg::kCreate, "panel", 10, 20, s, kBlocks, nullptr).As<TextPanel>();
  Send(TextPanelProc, msg::kShow, p);
  // 2 lines: 22 x 24; lines at (13, 23) and (13, 32).
  EXPECT_EQ(gfx::GetPixel(10, 20), s->textBc);
  // The far corner is the last pixel inside the rectangle: 10 + 22 - 1 = 31 and 20 + 24 - 1 = 43.
  EXPECT_EQ(gfx::GetPixel(31, 43), s->textBc);
  EXPECT_EQ(gfx::GetPixel(12, 22), s->textBg);
  EXPECT_EQ(gfx::GetPixel(13, 23), s->textFg);
  // The last pixel of the first line: two cells of 8 starting at 13 end at 28, and 8 rows starting
  // at 23 end at 30.
  EXPECT_EQ(gfx::GetPixel(28, 30), s->textFg);
  EXPECT_EQ(gfx::GetPixel(13, 31), s->textBg);  // the pixel row between the lines
  EXPECT_EQ(gfx::GetPixel(13, 32), s->textFg);
  EXPECT_EQ(gfx::GetPixel(13, 40), s->textBg);
  // A panel differs from a text box here: it keeps its size and its line count. The new table
  // would need 166 x 33 and three lines, yet the panel stays at 22 x 24 with a count of 2.
  Send(TextPanelProc, msg::kUpdate, p, kThreeOfTwenty);
  EXPECT_EQ(p->w, 22);
  EXPECT_EQ(p->h, 24);
  EXPECT_EQ(p->count, 2);
  Send(TextPanelProc, msg::kDestroy, p);
}

TEST(TextBoxTest, DoubleFrameAndTextPlaces) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* b = Send(TextBoxProc, msg::kCreate, "box", 10, 20, s, kBlocks, nullptr).As<TextBox>();
  Send(TextBoxProc, msg::kShow, b);
  // 26 x 28: outer border, 2 pixels of frame face, the inner border at (13, 23), text at (15, 25).
  EXPECT_EQ(gfx::GetPixel(10, 20), s->panelBc);
  EXPECT_EQ(gfx::GetPixel(11, 21), s->panelBg);
  EXPECT_EQ(gfx::GetPixel(12, 22), s->panelBg);
  EXPECT_EQ(gfx::GetPixel(13, 23), s->panelBc);
  EXPECT_EQ(gfx::GetPixel(14, 24), s->textBg);
  EXPECT_EQ(gfx::GetPixel(15, 25), s->textFg);
  EXPECT_EQ(gfx::GetPixel(15, 34), s->textFg);
  // The outer frame ends at 10 + 26 - 1 = 35 and 20 + 28 - 1 = 47, so this probe and the next one
  // hold the right edge in place.
  EXPECT_EQ(gfx::GetPixel(35, 47), s->panelBc);  // inner frame: 20 x 22 from (13, 23)
  EXPECT_EQ(gfx::GetPixel(35, 20), s->panelBc);
  Send(TextBoxProc, msg::kDestroy, b);
}

TEST(TextFieldTest, SizedLikeATextButtonAndUpdateNeitherDrawsNorResizes) {
  for (int kind : {2, 1}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    ToolkitScreen screen(DisplayCase{kind});
    // Display kind 1 has a margin of 1 where kind 2 has 2, so the five characters give a field of
    // 44 x 12 on the first and 46 x 14 on the second.
    const int margin = kind == 1 ? 1 : 2;
    auto* f = Send(TextFieldProc, msg::kCreate, "field", 10, 20, "12345", screen.scheme(), nullptr)
                  .As<TextField>();
    EXPECT_EQ(f->w, 40 + 2 * margin + 2);
    EXPECT_EQ(f->h, 8 + 2 * margin + 2);
    const std::vector<uint8_t> before = screen.Pixels();
    Send(TextFieldProc, msg::kUpdate, f, "9");
    EXPECT_EQ(f->text, "9");
    EXPECT_EQ(f->w, 40 + 2 * margin + 2);
    EXPECT_EQ(screen.Pixels(), before);
    // Taking the border away removes 2 from each dimension but does not measure the text again.
    // With "9" as the text the width is still based on the 40 pixels of "12345", not on 8.
    Send(TextFieldProc, msg::kNewBw, f, 0);
    EXPECT_EQ(f->w, 40 + 2 * margin);
    EXPECT_EQ(f->h, 8 + 2 * margin);
    Send(TextFieldProc, msg::kDestroy, f);
  }
}

TEST(IntegerFieldTest, WideAsTheLargestValueShowingTheCurrentOne) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  // The arguments after the scheme are the value, the minimum and the maximum. The width comes
  // from the four digits of 9999, 32 pixels, so a later value up to the maximum fits without a
  // resize.
  auto* f = Send(IntegerFieldProc, msg::kCreate, "value field", 30, 40, s, 5, 0, 9999, nullptr)
                .As<IntegerField>();
  // The fatal form of the check is needed because the following lines read through this pointer.
  ASSERT_NE(f->display, nullptr);
  // The inner field's name is the outer one with "integer " put in front.
  EXPECT_STREQ(f->display->name, "integer value field");
  EXPECT_EQ(f->display->text, "5");
  EXPECT_EQ(f->w, 32 + 4 + 2);
  EXPECT_EQ(f->h, 8 + 4 + 2);
  const std::vector<uint8_t> blank = screen.Pixels();
  Send(IntegerFieldProc, msg::kUpdateValue, f, 42);
  EXPECT_EQ(f->value, 42);
  EXPECT_EQ(f->display->text, "42");
  EXPECT_EQ(screen.Pixels(), blank);
  Send(IntegerFieldProc, msg::kShow, f);
  EXPECT_EQ(gfx::GetPixel(30, 40), s->textBc);
  // The far corner of the 38 x 14 field: 30 + 38 - 1 = 67 and 40 + 14 - 1 = 53.
  EXPECT_EQ(gfx::GetPixel(67, 53), s->textBc);
  EXPECT_EQ(gfx::GetPixel(31, 41), s->textBg);
  // Setters go to the display; the field's own rectangle stays.
  Send(IntegerFieldProc, msg::kNewX, f, 100);
  // The display loses its border and goes from 38 to 36 wide, while the field itself still answers
  // 38. After such a setter the two rectangles no longer agree.
  Send(IntegerFieldProc, msg::kNewBw, f, 0);
  Send(IntegerFieldProc, msg::kNewFg, f, 4);
  EXPECT_EQ(f->display->x, 100);
  EXPECT_EQ(f->display->w, 36);
  EXPECT_EQ(f->display->fg, 4);
  EXPECT_EQ(f->x, 30);
  EXPECT_EQ(f->w, 38);
  Send(IntegerFieldProc, msg::kDestroy, f);
}

TEST(EditFieldTest, SizedFromMaxLenAndBorderReachesOnePixelBeyond) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* f = Send(EditFieldProc, msg::kCreate, "text field", 10, 20, "NAME", 20, s, nullptr)
                .As<EditField>();
  EXPECT_EQ(f->boxW, 160 + 4);
  EXPECT_EQ(f->boxH, 8 + 4);
  EXPECT_EQ(f->w, 166);
  EXPECT_EQ(f->h, 14);
  // Twenty characters and the terminating zero.
  EXPECT_EQ(f->buffer.size(), 21u);
  EXPECT_STREQ(f->text(), "NAME");
  Send(EditFieldProc, msg::kShow, f);
  // A rectangle 166 wide would end at 10 + 165. The border is drawn at x + w and y + h, one pixel
  // further, and the next column is still the untouched 0.
  EXPECT_EQ(gfx::GetPixel(10 + 166, 20 + 14), s->textBc);
  EXPECT_EQ(gfx::GetPixel(10 + 167, 20 + 14), 0);
  EXPECT_EQ(gfx::GetPixel(11, 21), s->textBg);
  // The background fill includes its far edge too, reaching (175, 33), right up to the border at
  // (176, 34).
  EXPECT_EQ(gfx::GetPixel(11 + 164, 21 + 12), s->textBg);
  // Text beyond the maximum length is cut, not refused: of these 25 characters the first 20 stay,
  // and the terminator keeps its place.
  Send(EditFieldProc, msg::kUpdate, f, "A NAME LONGER THAN TWENTY");
  EXPECT_STREQ(f->text(), "A NAME LONGER THAN T");
  Send(EditFieldProc, msg::kDestroy, f);
}

// Nine is neither of the two states, so the test can tell an action's answer from the state.
int16_t AnswerNine() { return 9; }

TEST(CheckBoxTest, ActTogglesAndAnswersTheStateWithoutAction) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* b = Send(CheckBoxProc, msg::kCreate, "item", 10, 20, "Major", s, nullptr).As<CheckBox>();
  // "X" is 8 high: the box is 14 x 7; the text box 44 x 12; w = 14 + 44 + 2 + 8.
  EXPECT_EQ(b->tickW, 14);
  EXPECT_EQ(b->tickH, 7);
  EXPECT_EQ(b->w, 68);
  EXPECT_EQ(b->h, 14);
  Send(CheckBoxProc, msg::kShow, b);
  // The tick box starts inside the border of 1 and the margin of 2: 10 + 3 = 13 and 20 + 3 = 23.
  const int bx = 13;
  const int by = 23;
  EXPECT_EQ(gfx::GetPixel(bx, by), s->textBc);
  EXPECT_EQ(gfx::GetPixel(bx + 14, by + 7), s->textBc);
  EXPECT_EQ(gfx::GetPixel(bx + 1, by + 1), s->offColour);
  // Set to 0 so that the -1 expected after "ACT" can only have been put there by "ACT".
  screen.input()->pending = 0;
  EXPECT_EQ(Send(CheckBoxProc, msg::kAct, b).value(), 1);
  EXPECT_EQ(screen.input()->pending, -1);
  EXPECT_EQ(gfx::GetPixel(bx + 1, by + 1), s->onColour);
  // The tick: from (bx + 2, by + 3) down to (bx + 4, by + 5) and up to (bx + 11, by + 2).
  EXPECT_EQ(gfx::GetPixel(bx + 2, by + 3), s->textBc);
  EXPECT_EQ(gfx::GetPixel(bx + 4, by + 5), s->textBc);
  EXPECT_EQ(gfx::GetPixel(bx + 11, by + 2), s->textBc);
  EXPECT_EQ(Send(CheckBoxProc, msg::kAct, b).value(), 0);
  EXPECT_EQ(gfx::GetPixel(bx + 4, by + 5), s->offColour);
  // "UPDATE VALUE" flips without drawing; "RESET" clears and draws.
  Send(CheckBoxProc, msg::kUpdateValue, b);
  EXPECT_EQ(b->state, 1);
  EXPECT_EQ(gfx::GetPixel(bx + 4, by + 5), s->offColour);
  Send(CheckBoxProc, msg::kActiveShow, b);
  EXPECT_EQ(gfx::GetPixel(bx + 4, by + 5), s->textBc);
  Send(CheckBoxProc, msg::kReset, b);
  EXPECT_EQ(b->state, 0);
  EXPECT_EQ(gfx::GetPixel(bx + 4, by + 5), s->offColour);
  Send(CheckBoxProc, msg::kDestroy, b);

  auto* a = Send(CheckBoxProc, msg::kCreate, "item", 10, 20, "Minor", s, AnswerNine).As<CheckBox>();
  // With an action, "ACT" answers what the action returned, 9, but the state is still flipped to
  // 1.
  EXPECT_EQ(Send(CheckBoxProc, msg::kAct, a).value(), 9);
  EXPECT_EQ(a->state, 1);
  Send(CheckBoxProc, msg::kDestroy, a);
}

TEST(CheckBoxTest, LabelSitsRightOfTheBoxAndUpdateTextDrawsNothing) {
  for (int kind : {2, 1}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    ToolkitScreen screen(DisplayCase{kind});
    const ColorScheme* s = screen.scheme();
    const int m = kind == 1 ? 1 : 2;
    auto* b = Send(CheckBoxProc, msg::kCreate, "item", 10, 20, "\xDB", s, nullptr).As<CheckBox>();
    // One label cell of 8 and its margins stand beside the 14 of the tick box, then 2 of border
    // and four more margins: 36 on kind 2 and 30 on kind 1.
    EXPECT_EQ(b->w, 14 + 8 + 2 * m + 2 + 4 * m);
    EXPECT_EQ(b->h, 8 + 2 * m + 2);
    Send(CheckBoxProc, msg::kShow, b);
    // Border, margin, tick box and two more margins come before the label: 31 with a margin of 2,
    // 28 with a margin of 1.
    const int labelX = 10 + 1 + 3 * m + 14;
    EXPECT_EQ(gfx::GetPixel(labelX, 21 + m), s->textFg);
    EXPECT_EQ(gfx::GetPixel(labelX - 1, 21 + m + 7), s->textBg);
    const std::vector<uint8_t> shown = screen.Pixels();
    Send(CheckBoxProc, msg::kUpdateText, b, "A");
    EXPECT_EQ(b->label, "A");
    EXPECT_EQ(screen.Pixels(), shown);
    Send(CheckBoxProc, msg::kDestroy, b);
  }
}

}  // namespace
}  // namespace qlt
