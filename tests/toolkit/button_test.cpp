// Buttons: sizes derived from the font and margin, clone placement, the pressed look while an
// action runs, the OK/cancel bar's hits, toggle state changes and the inactive hatch.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/handles.h"
#include "platform/graphics.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/arrow_button.h"
#include "toolkit/bitmap_button.h"
#include "toolkit/check_box.h"
#include "toolkit/choice_button.h"
#include "toolkit/framed_button.h"
#include "toolkit/hot_area.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/push_button.h"
#include "toolkit/text_button.h"
#include "toolkit/toggle_button.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::ToolkitScreen;

// What an action saw of the screen and of the input object while it ran.
struct ActionProbe {
  // The test sets x and y, the pixel to look at, before it sends the message; the action fills in
  // the other fields.
  int x = 0;
  int y = 0;
  int pixel = -1;
  // Starts at a value no case expects (they expect -1 or 0), so an action that never ran cannot
  // pass for one that saw the right event state.
  int16_t pending = 99;
  int runs = 0;
};
// Global because the actions are plain functions with no place for a context argument. A test that
// reads it must reset it first, or it sees the run of an earlier case.
ActionProbe probe;

// A table case's instance, made when the case runs, with the class that made it.
using Maker = std::function<Handle()>;
template <class... A>
Maker Creates(ClassProc proc, A... args) {
  // Captures copies of the arguments and sends nothing until the maker is called, so a table can
  // list many objects while only one exists at a time. A string argument is copied as a pointer,
  // so its text must outlive the maker.
  return [=] { return Handle{proc, Send(proc, msg::kCreate, args...).instance()}; };
}

// Runs as a button's action and records the screen at that moment, since the pressed look is gone
// once the message returns. The 7 lets a test see that the action's own result comes back as the
// answer.
int16_t LookAtOwnButton() {
  probe.pixel = gfx::GetPixel(probe.x, probe.y);
  probe.pending = Lookup<InputState>("action")->pending;
  ++probe.runs;
  return 7;
}

// Doubles its argument, so the answer 42 for 21 shows both that the argument reached the action
// and that the result came back.
int16_t LookAtOwnChoice(int16_t argument) {
  LookAtOwnButton();
  return static_cast<int16_t>(argument * 2);
}

TEST(TextButtonTest, SizeFollowsLabelMarginAndBorder) {
  struct Case {
    int kind;
    const char* label;
    int bw;  // after "new bw"
    int w, h, boxW, boxH;
  };
  // Glyphs are 8 x 8. The box is the label plus a margin on both sides, and w and h add the
  // border: with border 3, "HELLO" has a box of 40 + 4 = 44 and a width of 44 + 6 = 50. The box
  // does not change with the border, and an empty label still leaves 4 + 2 = 6 pixels of width.
  const Case cases[] = {
      {2, "HELLO", 1, 46, 14, 44, 12},  // 40 + 2 x 2 + 2 x 1
      {0, "HELLO", 1, 46, 14, 44, 12}, {3, "HELLO", 1, 46, 14, 44, 12},
      {1, "HELLO", 1, 44, 12, 42, 10},  // the two-colour layout has margin 1
      {2, "HELLO", 3, 50, 18, 44, 12},  // "new bw" refreshes the size
      {2, "HELLO", 0, 44, 12, 44, 12}, {2, "", 1, 6, 14, 4, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + " \"" + c.label + "\" bw " +
                 std::to_string(c.bw));
    ToolkitScreen screen(DisplayCase{c.kind});
    // Text and choice buttons must follow the same size rule, so both run against the same
    // numbers. Their box fields belong to separate types, hence the casts below.
    for (ClassProc proc : {TextButtonProc, ChoiceButtonProc}) {
      Object* b =
          Send(proc, msg::kCreate, "b", 10, 20, c.label, screen.scheme(), nullptr).instance();
      // Buttons start with a border of 1, so cases with 1 check the size made at creation and the
      // others check the recomputed one.
      if (c.bw != 1) Send(proc, msg::kNewBw, b, c.bw);
      EXPECT_EQ(b->w, c.w);
      EXPECT_EQ(b->h, c.h);
      if (proc == TextButtonProc) {
        EXPECT_EQ(static_cast<TextButton*>(b)->boxW, c.boxW);
        EXPECT_EQ(static_cast<TextButton*>(b)->boxH, c.boxH);
      } else {
        EXPECT_EQ(static_cast<ChoiceButton*>(b)->boxW, c.boxW);
        EXPECT_EQ(static_cast<ChoiceButton*>(b)->boxH, c.boxH);
      }
      Send(proc, msg::kDestroy, b);
    }
    // A toggle button is created with its state after the label, so it cannot share the loop
    // above.
    Object* t =
        Send(ToggleButtonProc, msg::kCreate, "t", 10, 20, c.label, 0, screen.scheme(), nullptr)
            .instance();
    if (c.bw != 1) Send(ToggleButtonProc, msg::kNewBw, t, c.bw);
    EXPECT_EQ(t->w, c.w);
    EXPECT_EQ(t->h, c.h);
    Send(ToggleButtonProc, msg::kDestroy, t);
  }
}

TEST(TextButtonTest, ShowDrawsBorderFaceAndLabel) {
  ToolkitScreen screen;
  const char* full = "\xDB\xDB";  // solid glyphs: every label pixel is set
  auto* b = Send(TextButtonProc, msg::kCreate, "b", 10, 20, full, screen.scheme(), nullptr)
                .As<TextButton>();
  Send(TextButtonProc, msg::kShow, b);
  const ColorScheme* s = screen.scheme();
  EXPECT_EQ(gfx::GetPixel(10, 20), s->textBc);
  EXPECT_EQ(gfx::GetPixel(10 + 23, 20 + 13), s->textBc);  // 24 x 14
  EXPECT_EQ(gfx::GetPixel(11, 21), s->textBg);            // margin
  EXPECT_EQ(gfx::GetPixel(12, 21), s->textBg);
  EXPECT_EQ(gfx::GetPixel(13, 23), s->textFg);  // label at (x + bw + margin, y + bw + margin)
  EXPECT_EQ(gfx::GetPixel(12, 23), s->textBg);
  // The border is 1 and the margin 2, so columns 11 and 12 are bare face and the label starts at
  // column 13, row 23. Two 8-pixel glyphs then end at column 28, row 30, which the checks below
  // probe from both sides.
  EXPECT_EQ(gfx::GetPixel(28, 30), s->textFg);
  EXPECT_EQ(gfx::GetPixel(29, 31), s->textBg);
  Send(TextButtonProc, msg::kDestroy, b);
}

// Every cloneable class: the copy shares the bottom border line of the original.
TEST(CloneTest, CopyIsPlacedOnePixelUpFromTheOriginalsBottomWithItsOwnLabel) {
  ToolkitScreen screen;
  ColorScheme* s = screen.scheme();
  struct Case {
    const char* name;
    ClassProc proc;
    std::function<Object*(const char*)> make;
    std::function<std::string(Object*)> label;
  };
  // The label field sits in a different type for each class, so each case brings its own maker and
  // its own reader. The loop can then treat them all as plain objects.
  const Case cases[] = {
      {"TextButton", TextButtonProc,
       [&](const char* l) {
         return Send(TextButtonProc, msg::kCreate, "a", 30, 100, l, s, LookAtOwnButton).instance();
       },
       [](Object* o) { return static_cast<TextButton*>(o)->label; }},
      {"ChoiceButton", ChoiceButtonProc,
       [&](const char* l) {
         return Send(ChoiceButtonProc, msg::kCreate, "a", 30, 100, l, s, LookAtOwnChoice)
             .instance();
       },
       [](Object* o) { return static_cast<ChoiceButton*>(o)->label; }},
      {"PushButton", PushButtonProc,
       [&](const char* l) {
         return Send(PushButtonProc, msg::kCreate, "a", 30, 100, 60, 20, l, s, LookAtOwnButton)
             .instance();
       },
       [](Object* o) { return static_cast<PushButton*>(o)->label; }},
      {"ToggleButton", ToggleButtonProc,
       [&](const char* l) {
         return Send(ToggleButtonProc, msg::kCreate, "a", 30, 100, l, 1, s, LookAtOwnButton)
             .instance();
       },
       [](Object* o) { return static_cast<ToggleButton*>(o)->label; }},
      {"CheckBox", CheckBoxProc,
       [&](const char* l) {
         return Send(CheckBoxProc, msg::kCreate, "a", 30, 100, l, s, LookAtOwnButton).instance();
       },
       [](Object* o) { return static_cast<CheckBox*>(o)->label; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writable arrays, so the text can be overwritten after the clone is made. A button that kept
    // only the pointer would then show the new letters.
    char label[] = "FIRST";
    Object* original = c.make(label);
    char next[] = "SECOND";
    Object* copy = Send(c.proc, msg::kClone, original, next).instance();
    std::strcpy(next, "xxxxx");  // both labels are copies
    std::strcpy(label, "yyyyy");
    EXPECT_STREQ(copy->name, "a");
    EXPECT_EQ(copy->x, 30);
    // The -1 puts the copy's top row on the original's bottom row. A text button 14 high at y =
    // 100 covers rows 100 to 113, and its copy starts at 113.
    EXPECT_EQ(copy->y, 100 + original->h - 1);
    // Sizes are copied, not recomputed for the longer label.
    EXPECT_EQ(copy->w, original->w);
    EXPECT_EQ(copy->h, original->h);
    EXPECT_EQ(c.label(copy), "SECOND");
    EXPECT_EQ(c.label(original), "FIRST");
    // The copy is destroyed first and the original after it; each needs its own destroy message.
    Send(c.proc, msg::kDestroy, copy);
    Send(c.proc, msg::kDestroy, original);
  }
  // A 20-pixel push button at y = 100: the clone at 119, keeping the original's label position.
  auto* p =
      Send(PushButtonProc, msg::kCreate, "p", 30, 100, 60, 20, "OK", s, nullptr).As<PushButton>();
  auto* q = Send(PushButtonProc, msg::kClone, p, "NO").As<PushButton>();
  EXPECT_EQ(q->y, 119);
  EXPECT_EQ(q->textX, p->textX);
  EXPECT_EQ(q->textY, p->textY);
  Send(PushButtonProc, msg::kDestroy, q);
  Send(PushButtonProc, msg::kDestroy, p);
}

TEST(PushButtonTest, TooSmallButtonsGrowToTheLabelAndCentreIt) {
  struct Case {
    int w, h;
    const char* label;
    int grownW, grownH, textX, textY, updatedTextX;
  };
  // A side grows only when it is smaller than the label plus 2, but then it grows to the label
  // plus 4. "OK" is 16 wide: 18 is kept, while 17 becomes 20. At creation textX is x + (w - label)
  // / 2 + 1, so a width of 50 gives 10 + 17 + 1 = 28.
  const Case cases[] = {
      {0, 0, "OK", 20, 12, 13, 12, 12},    // 16 + 4 by 8 + 4, label one pixel right of centre
      {50, 20, "OK", 50, 20, 28, 16, 27},  // big enough: kept
      {17, 30, "OK", 20, 30, 13, 21, 12},  // 16 + 2 x 1 > 17: width only
      {18, 9, "OK", 18, 12, 12, 12, 11},   // 8 + 2 > 9: height only
      {0, 0, "", 4, 12, 13, 12, 12},
  };
  ToolkitScreen screen;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " \"" + c.label + "\"");
    auto* b =
        Send(PushButtonProc, msg::kCreate, "p", 10, 10, c.w, c.h, c.label, screen.scheme(), nullptr)
            .As<PushButton>();
    EXPECT_EQ(b->w, c.grownW);
    EXPECT_EQ(b->h, c.grownH);
    EXPECT_EQ(b->textX, c.textX);
    EXPECT_EQ(b->textY, c.textY);
    // A label of the same width moves one pixel left: "UPDATE" centres without the extra pixel.
    std::string same(std::strlen(c.label), 'X');
    // A label of the same length keeps the centring sum the same, so any change in textX comes
    // from the extra pixel alone. For width 50 it goes from 28 to 27.
    Send(PushButtonProc, msg::kUpdate, b, same.c_str());
    EXPECT_EQ(b->textX, c.updatedTextX);
    EXPECT_EQ(b->textY, c.textY);
    EXPECT_EQ(b->label, same);
    Send(PushButtonProc, msg::kDestroy, b);
  }
}

TEST(PushButtonTest, UpdateRedrawsFaceAndLabelButNotTheBorder) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* b = Send(PushButtonProc, msg::kCreate, "p", 10, 10, 40, 20, "\xDB\xDB\xDB", s, nullptr)
                .As<PushButton>();
  Send(PushButtonProc, msg::kShow, b);
  EXPECT_EQ(gfx::GetPixel(b->textX, b->textY), s->buttonFg);
  // Colour 9 stands out from what a redrawn border would put here, so its survival shows that the
  // update stayed inside the border.
  gfx::PutPixel(10, 10, 9);  // a mark on the border
  Send(PushButtonProc, msg::kUpdate, b, "\xDB");
  EXPECT_EQ(gfx::GetPixel(10, 10), 9);
  // The new label covers columns 26 to 33. The old one was 24 wide and started at 19, so columns
  // 25 and 34, checked below, were label pixels before and must now be face.
  EXPECT_EQ(b->textX, 10 + (40 - 8) / 2);
  EXPECT_EQ(gfx::GetPixel(b->textX, b->textY), s->buttonFg);
  EXPECT_EQ(gfx::GetPixel(b->textX - 1, b->textY), s->buttonBg);  // the old label is gone
  EXPECT_EQ(gfx::GetPixel(b->textX + 8, b->textY), s->buttonBg);
  Send(PushButtonProc, msg::kDestroy, b);
}

TEST(FramedButtonTest, InnerButtonSitsInsideTheFrameAndTheFrameGrowsWithIt) {
  struct Case {
    int w, h;
    int outerW, outerH, innerW, innerH;
  };
  // The frame takes 3 pixels on each side, so 60 x 30 leaves 54 x 24 inside. From 10 x 10 only 4 x
  // 4 is left; the inner button grows to 40 + 4 by 8 + 4, and the frame becomes 44 + 6 by 12 + 6.
  const Case cases[] = {
      {60, 30, 60, 30, 54, 24},
      {10, 10, 50, 18, 44, 12},  // "START" is 40 x 8: the inner button grows, the frame with it
      {60, 10, 60, 18, 54, 12},
  };
  ToolkitScreen screen;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto* f = Send(FramedButtonProc, msg::kCreate, "opt inst", 100, 50, c.w, c.h, "START",
                   screen.scheme(), LookAtOwnButton)
                  .As<FramedButton>();
    // Stops the test here, because the lines below read through this pointer.
    ASSERT_NE(f->inner, nullptr);
    EXPECT_STREQ(f->inner->name, "button");
    EXPECT_EQ(f->inner->x, 103);
    EXPECT_EQ(f->inner->y, 53);
    EXPECT_EQ(f->inner->w, c.innerW);
    EXPECT_EQ(f->inner->h, c.innerH);
    EXPECT_EQ(f->w, c.outerW);
    EXPECT_EQ(f->h, c.outerH);
    // The action is held by the inner button, so that is the one that runs it.
    EXPECT_EQ(f->inner->action, LookAtOwnButton);
    Send(FramedButtonProc, msg::kDestroy, f);
  }
}

TEST(ArrowButtonTest, TriangleCornersFollowTheDirection) {
  struct Case {
    int direction;
    // Four x, y pairs, the last repeating the first so that the outline closes. With the inset the
    // triangle lies between columns 13 and 37 and rows 23 and 33, with middles at 25 and 28.
    // Direction 0 points up, 1 down, 2 left and 3 right.
    std::array<int, 8> points;
  };
  // (10, 20), 30 x 16, inset 3.
  const Case cases[] = {
      {0, {13, 33, 25, 23, 37, 33, 13, 33}}, {1, {13, 23, 37, 23, 25, 33, 13, 23}},
      {2, {13, 28, 37, 23, 37, 33, 13, 28}}, {3, {13, 23, 37, 28, 13, 33, 13, 23}},
      {4, {0, 0, 0, 0, 0, 0, 0, 0}},  // unknown: no arrow
  };
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction));
    auto* b = Send(ArrowButtonProc, msg::kCreate, "arrow", 10, 20, 30, 16, c.direction, s, nullptr)
                  .As<ArrowButton>();
    EXPECT_EQ(b->points, c.points);
    // An unknown direction leaves all points at (0, 0). The mark there would be overwritten if the
    // button drew its triangle anyway.
    gfx::PutPixel(0, 0, 9);
    Send(ArrowButtonProc, msg::kShow, b);
    EXPECT_EQ(gfx::GetPixel(10, 20), s->arrowBc);
    EXPECT_EQ(gfx::GetPixel(11, 21), s->arrowBg);
    // (25, 28) is the middle of the button and lies inside the triangle for all four directions,
    // so one probe serves every case.
    EXPECT_EQ(gfx::GetPixel(25, 28), c.direction <= 3 ? s->arrowColour : s->arrowBg);
    EXPECT_EQ(gfx::GetPixel(0, 0), 9);  // nothing drawn at unset points
    Send(ArrowButtonProc, msg::kDestroy, b);
  }
}

// One byte for each row, with the highest bit as the leftmost pixel: 0xF0 sets columns 0 to 3 and
// clears 4 to 7.
const uint8_t kHalfBlock[4] = {0xF0, 0xF0, 0xF0, 0xF0};  // 8 x 4, the left half set

TEST(BitmapButtonTest, SizeIsThePictureAndTheBorder) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* b = Send(BitmapButtonProc, msg::kCreate, "icon", 10, 20, kHalfBlock, 8, 4, s, nullptr)
                .As<BitmapButton>();
  // 8 + 2 x 1 wide and 4 + 2 x 1 high, with no margin. The picture starts at (11, 21), so its set
  // half ends at column 14 and column 15 is the first ground pixel.
  EXPECT_EQ(b->w, 10);
  EXPECT_EQ(b->h, 6);
  Send(BitmapButtonProc, msg::kShow, b);
  EXPECT_EQ(gfx::GetPixel(10, 20), s->buttonBc);
  EXPECT_EQ(gfx::GetPixel(11, 21), s->buttonFg);
  EXPECT_EQ(gfx::GetPixel(14, 24), s->buttonFg);
  EXPECT_EQ(gfx::GetPixel(15, 24), s->buttonBg);
  EXPECT_EQ(gfx::GetPixel(19, 25), s->buttonBc);
  Send(BitmapButtonProc, msg::kDestroy, b);
}

// The pressed look exists exactly while the action runs: each action reads a pixel of its own
// button. The event is consumed before the action (HotArea leaves it pending).
TEST(PressedLookTest, ActionSeesThePressedLookAndTheConsumedEvent) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  struct Case {
    const char* name;
    Maker make;
    int px, py;
    int before, during, after;
    int16_t pendingDuring;
    int32_t answer;
  };
  // The three colours are those of the probed pixel before, during and after the action, followed
  // by the pending value the action should see and the answer. The pixels are picked by layout:
  // the inner face of the framed button starts at 104 because the frame takes 3 pixels and the
  // inner border one. The toggle button keeps its new colour afterwards, since its state has
  // really changed.
  const Case cases[] = {
      {"TextButton face", Creates(TextButtonProc, "b", 100, 50, "HELLO", s, LookAtOwnButton), 101,
       51, s->textBg, s->textFg, s->textBg, -1, 7},
      {"ChoiceButton face", Creates(ChoiceButtonProc, "b", 100, 50, "HELLO", s, LookAtOwnChoice),
       101, 51, s->textBg, s->textFg, s->textBg, -1, 42},
      {"PushButton face", Creates(PushButtonProc, "b", 100, 50, 60, 20, "GO", s, LookAtOwnButton),
       101, 51, s->buttonBg, s->buttonFg, s->buttonBg, -1, 7},
      {"PushButton border", Creates(PushButtonProc, "b", 100, 50, 60, 20, "GO", s, LookAtOwnButton),
       100, 50, s->buttonBc, s->buttonBc, s->buttonBc, -1, 7},
      {"FramedButton inner face",
       Creates(FramedButtonProc, "f", 100, 50, 60, 30, "GO", s, LookAtOwnButton), 104, 54,
       s->buttonBg, s->buttonFg, s->buttonBg, -1, 7},
      {"ArrowButton face", Creates(ArrowButtonProc, "a", 100, 50, 20, 20, 0, s, LookAtOwnButton),
       101, 51, s->arrowBg, s->arrowColour, s->arrowBg, -1, 7},
      {"ArrowButton triangle",
       Creates(ArrowButtonProc, "a", 100, 50, 20, 20, 0, s, LookAtOwnButton), 110, 63,
       s->arrowColour, s->arrowBg, s->arrowColour, -1, 7},
      {"BitmapButton picture",
       Creates(BitmapButtonProc, "i", 100, 50, kHalfBlock, 8, 4, s, LookAtOwnButton), 101, 51,
       s->buttonFg, s->buttonBg, s->buttonFg, -1, 7},
      {"BitmapButton ground",
       Creates(BitmapButtonProc, "i", 100, 50, kHalfBlock, 8, 4, s, LookAtOwnButton), 106, 51,
       s->buttonBg, s->buttonFg, s->buttonBg, -1, 7},
      {"ToggleButton shows its new state first",
       Creates(ToggleButtonProc, "t", 100, 50, "C#", 0, s, LookAtOwnButton), 101, 51, s->offColour,
       s->onColour, s->onColour, -1, 7},
      {"HotArea shows nothing and leaves the event",
       Creates(HotAreaProc, "h", 100, 50, 30, 20, s, LookAtOwnButton), 101, 51, s->controlBg,
       s->controlBg, s->controlBg, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Handle made = c.make();
    // Points at the object the handle sends to, so it is good only until the destroy message
    // below.
    const Object* o = made.instance;
    made.Send(msg::kShow);
    // Two pixels in from the corner lies inside every object of the table, so the active query
    // that follows must accept it.
    screen.SetPointer(o->x + 2, o->y + 2);
    screen.input()->pending = 0;  // the click that led here
    ASSERT_NE(made.Send(msg::kActiveQ).value(), 0);
    // Sets the pixel to look at and puts every other field back to its start value, so the run
    // count is for this case alone.
    probe = ActionProbe{c.px, c.py};
    EXPECT_EQ(gfx::GetPixel(c.px, c.py), c.before);
    // Only the choice button's action takes an argument, so only its message carries one.
    const Answer answer =
        made.proc == ChoiceButtonProc ? made.Send(msg::kAct, 21) : made.Send(msg::kAct);
    EXPECT_EQ(answer.value(), c.answer);
    // Exactly one run: a second one could leave the same pixel and answer and go unnoticed.
    EXPECT_EQ(probe.runs, 1);
    EXPECT_EQ(probe.pixel, c.during);
    EXPECT_EQ(probe.pending, c.pendingDuring);
    EXPECT_EQ(gfx::GetPixel(c.px, c.py), c.after);
    made.Send(msg::kDestroy);
  }
}

TEST(PressedLookTest, WithoutActionAnswerIsZeroAndTheNormalLookReturns) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* t = Send(TextButtonProc, msg::kCreate, "b", 100, 50, "HELLO", s, nullptr).As<TextButton>();
  auto* p =
      Send(PushButtonProc, msg::kCreate, "p", 100, 80, 0, 0, "GO", s, nullptr).As<PushButton>();
  auto* c = Send(ChoiceButtonProc, msg::kCreate, "c", 100, 110, "X", s, nullptr).As<ChoiceButton>();
  auto* h = Send(HotAreaProc, msg::kCreate, "h", 200, 50, 9, 9, s, nullptr).As<HotArea>();
  Send(TextButtonProc, msg::kShow, t);
  Send(PushButtonProc, msg::kShow, p);
  Send(ChoiceButtonProc, msg::kShow, c);
  // Taken after the buttons are shown and compared after all four messages, so a pressed look left
  // behind by one of them shows up as a difference.
  const std::vector<uint8_t> shown = screen.Pixels();
  EXPECT_EQ(Send(TextButtonProc, msg::kAct, t).value(), 0);
  EXPECT_EQ(Send(PushButtonProc, msg::kAct, p).value(), 0);
  // The 5 must not come back as the answer: with no action there is no result to pass on.
  EXPECT_EQ(Send(ChoiceButtonProc, msg::kAct, c, 5).value(), 0);
  EXPECT_EQ(Send(HotAreaProc, msg::kAct, h).value(), 0);
  EXPECT_EQ(screen.Pixels(), shown);
  Send(TextButtonProc, msg::kDestroy, t);
  Send(PushButtonProc, msg::kDestroy, p);
  Send(ChoiceButtonProc, msg::kDestroy, c);
  Send(HotAreaProc, msg::kDestroy, h);
}

TEST(ChoiceButtonTest, ShowOnAndShowOffSwapFaceAndLabel) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* c =
      Send(ChoiceButtonProc, msg::kCreate, "c", 10, 10, "\xDB", s, nullptr).As<ChoiceButton>();
  Send(ChoiceButtonProc, msg::kShow, c);
  Send(ChoiceButtonProc, msg::kShowOn, c);
  // (11, 11) is a face pixel and (13, 13) the first label pixel, after a border of 1 and a margin
  // of 2. The two colours trade places while the border keeps its own.
  EXPECT_EQ(gfx::GetPixel(11, 11), s->textFg);
  EXPECT_EQ(gfx::GetPixel(13, 13), s->textBg);  // the label
  EXPECT_EQ(gfx::GetPixel(10, 10), s->textBc);
  Send(ChoiceButtonProc, msg::kShowOff, c);
  EXPECT_EQ(gfx::GetPixel(11, 11), s->textBg);
  EXPECT_EQ(gfx::GetPixel(13, 13), s->textFg);
  Send(ChoiceButtonProc, msg::kDestroy, c);
}

TEST(OkCancelBarTest, CancelIsLeftOkIsFlushRightAndFrameHitsAnswerZero) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  int unused = 0;
  // Both labels are eight characters, spaces included, so the two buttons come out equally wide
  // and the positions below can use 70 for each.
  auto* bar = Send(OkCancelBarProc, msg::kCreate, "ack panel", 100, 200, 200, "   OK   ",
                   " CANCEL ", screen.scheme(), &unused)
                  .As<OkCancelBar>();
  const TextButton* cancel = bar->cancelButton;
  const TextButton* ok = bar->okButton;
  EXPECT_STREQ(cancel->name, "cancel");
  EXPECT_STREQ(ok->name, "ok");
  EXPECT_EQ(cancel->x, 103);
  EXPECT_EQ(cancel->y, 203);
  EXPECT_EQ(cancel->w, 70);  // 64 + 2 x 2 + 2 x 1
  // The right edge of the bar is at 300. Taking off the inset of 3 and the button's 70 gives 227,
  // so the OK button covers columns 227 to 296.
  EXPECT_EQ(ok->x, 100 + 200 - 70 - 3);
  EXPECT_EQ(ok->y, 203);
  EXPECT_EQ(ok->x + ok->w, 100 + 200 - 3);  // flush with the inner edge
  // The button height of 14 plus an inset of 3 above and below.
  EXPECT_EQ(bar->h, 14 + 6);
  EXPECT_EQ(ok->fg, s->buttonFg);
  EXPECT_EQ(ok->bg, s->buttonBg);
  EXPECT_EQ(cancel->bg, s->buttonBg);
  // The cancel button has no action of its own; the -1 for a hit on it is the bar's answer.
  EXPECT_EQ(cancel->action, nullptr);
  Send(OkCancelBarProc, msg::kShow, bar);
  EXPECT_EQ(gfx::GetPixel(100, 200), s->panelBc);
  EXPECT_EQ(gfx::GetPixel(101, 201), s->panelBg);
  EXPECT_EQ(gfx::GetPixel(104, 204), s->buttonBg);

  struct Hit {
    const char* where;
    int x, y;
    int active, answer;
  };
  // Cancel covers columns 103 to 172, and its last column, 103 + 70 - 1, still counts as a hit.
  // Downwards it differs: the OK button's last row, 203 + 14 - 1 = 216, is already outside it and
  // counts as frame. Keep this difference between the two directions in mind when changing the hit
  // test.
  const Hit hits[] = {
      {"cancel button", 110, 210, 1, -1},
      {"cancel button's last column", 172, 210, 1, -1},
      {"OK button", 280, 210, 1, 1},
      {"OK button's first column", 227, 210, 1, 1},
      {"frame between the buttons", 200, 210, 1, 0},
      {"frame above the cancel button", 110, 201, 1, 0},
      {"OK button's bottom row (outside it)", 280, 216, 1, 0},
      {"outside the bar", 90, 210, 0, 0},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(h.where);
    screen.SetPointer(h.x, h.y);
    // Set again for each hit, because a button hit leaves -1 behind and the next case would start
    // from a consumed event.
    screen.input()->pending = 0;
    EXPECT_EQ(Send(OkCancelBarProc, msg::kActiveQ, bar).value(), h.active);
    // Sent even when the bar is not active: a pointer outside the bar must answer 0 and leave the
    // event pending.
    EXPECT_EQ(Send(OkCancelBarProc, msg::kAct, bar).value(), h.answer);
    // A button hit consumes the event; a frame hit leaves it.
    EXPECT_EQ(screen.input()->pending, h.answer != 0 ? -1 : 0);
  }
  Send(OkCancelBarProc, msg::kDestroy, bar);
}

TEST(ToggleButtonTest, SetAndResetDrawOnlyWhenTheStateChanges) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  auto* t =
      Send(ToggleButtonProc, msg::kCreate, "t", 10, 10, "\xDB", 1, s, nullptr).As<ToggleButton>();
  // The button is on but has never been shown, so anything it draws on the backdrop can only come
  // from the message under test.
  screen.FillBackdrop();
  const std::vector<uint8_t> backdrop = screen.Pixels();
  Send(ToggleButtonProc, msg::kSet, t);  // already on
  EXPECT_EQ(screen.Pixels(), backdrop);
  EXPECT_EQ(t->state, 1);
  // A real change of state draws the button by itself, with no show message before it.
  Send(ToggleButtonProc, msg::kReset, t);
  EXPECT_EQ(t->state, 0);
  EXPECT_EQ(gfx::GetPixel(11, 11), s->offColour);
  EXPECT_EQ(gfx::GetPixel(13, 13), s->offTextColour);
  const std::vector<uint8_t> off = screen.Pixels();
  Send(ToggleButtonProc, msg::kReset, t);  // already off
  EXPECT_EQ(screen.Pixels(), off);
  Send(ToggleButtonProc, msg::kSet, t);
  // Face, label and border are probed in turn: face and label take their on colours, while the
  // border keeps the text border colour.
  EXPECT_EQ(gfx::GetPixel(11, 11), s->onColour);
  EXPECT_EQ(gfx::GetPixel(13, 13), s->onTextColour);
  EXPECT_EQ(gfx::GetPixel(10, 10), s->textBc);
  // "ACT" flips the state and answers 0 without action.
  EXPECT_EQ(Send(ToggleButtonProc, msg::kAct, t).value(), 0);
  EXPECT_EQ(t->state, 0);
  Send(ToggleButtonProc, msg::kDestroy, t);
}

// The hatch sets every other column of the face, on every row from the top of the face to the
// row above the bottom border, in the face colour; borders are left alone.
TEST(InactiveLookTest, HatchCoversEveryOtherColumnOfTheFace) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  struct Case {
    const char* name;
    Maker make;
    int face, border;
  };
  // Solid glyphs leave no gaps in the label, so a face-coloured pixel within it must come from the
  // hatch.
  const char* full = "\xDB\xDB\xDB";
  const Case cases[] = {
      {"TextButton", Creates(TextButtonProc, "b", 20, 30, full, s, nullptr), s->textBg, s->textBc},
      {"ChoiceButton", Creates(ChoiceButtonProc, "b", 20, 30, full, s, nullptr), s->textBg,
       s->textBc},
      {"PushButton", Creates(PushButtonProc, "b", 20, 30, 0, 0, full, s, nullptr), s->buttonBg,
       s->buttonBc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Handle made = c.make();
    const Object* o = made.instance;
    made.Send(msg::kShow);
    made.Send(msg::kShowInact);
    for (int y = o->y; y < o->y + o->h; ++y) {
      for (int x = o->x; x < o->x + o->w; ++x) {
        const bool border = x == o->x || y == o->y || x == o->x + o->w - 1 || y == o->y + o->h - 1;
        // Counts from the first column inside the border. For a button at x = 20 the hatched
        // columns are 21, 23, 25 and so on. Only these and the border are checked in the loop; the
        // columns between them hold both face and label.
        const bool hatched = !border && (x - o->x - 1) % 2 == 0;
        if (border) {
          // Asserting stops at the first wrong pixel, where a plain expectation would report one
          // failure for each pixel of the button.
          ASSERT_EQ(gfx::GetPixel(x, y), c.border) << x << "," << y;
        } else if (hatched) {
          ASSERT_EQ(gfx::GetPixel(x, y), c.face) << x << "," << y;
        }
      }
    }
    // The label still shows between the stripes.
    EXPECT_NE(gfx::GetPixel(o->x + 4, o->y + o->h / 2), c.face);
    made.Send(msg::kDestroy);
  }
}

TEST(ButtonProtocolTest, UnknownMessagesAnswerZeroAndChangeNothing) {
  ToolkitScreen screen;
  auto* p = Send(PushButtonProc, msg::kCreate, "p", 10, 10, 40, 20, "OK", screen.scheme(), nullptr)
                .As<PushButton>();
  // A copy of the whole button, since the pointer goes on showing its current fields.
  const PushButton before = *p;
  // A push button answers none of these. "ACT " has a trailing space, so it must not be taken for
  // "ACT": names have to match in full.
  for (const Message message :
       {msg::kNewBw, msg::kNewX, msg::kRefresh, Message{"show"}, Message{"ACT "}}) {
    // 5 differs from the x of 10, so a position message wrongly accepted would show up in the
    // field checks below.
    EXPECT_EQ(Send(PushButtonProc, message, p, 5).value(), 0) << message.name();
  }
  EXPECT_EQ(p->bw, before.bw);
  EXPECT_EQ(p->x, before.x);
  EXPECT_EQ(p->w, before.w);
  // "new fg" stores without drawing.
  const std::vector<uint8_t> blank = screen.Pixels();
  // The colour is only stored; the button has not been shown, so the screen must stay as it was.
  Send(PushButtonProc, msg::kNewFg, p, 4);
  EXPECT_EQ(p->fg, 4);
  EXPECT_EQ(screen.Pixels(), blank);
  Send(PushButtonProc, msg::kDestroy, p);
}

// The buttons pass what they do not handle on to their bases: none takes a message that only a
// sibling or a variant answers: nothing is drawn, and shown again each looks as it did.
TEST(ButtonProtocolTest, AnotherButtonsMessagesAnswerZeroAndChangeNothing) {
  ToolkitScreen screen;
  const ColorScheme* s = screen.scheme();
  struct Case {
    const char* name;
    Maker make;
    std::vector<Message> messages;
  };
  // Each list holds messages that other classes of the toolkit do answer, such as set and reset
  // for the text button. A class that forwarded to the wrong base would react to one of them.
  const Case cases[] = {
      {"ToggleButton",
       Creates(ToggleButtonProc, "t", 10, 10, "C#", 1, s, nullptr),
       {msg::kNewFg, msg::kNewBg, msg::kNewBc, msg::kShowInact, msg::kShowOn, msg::kUpdate}},
      {"TextButton",
       Creates(TextButtonProc, "b", 10, 10, "HELLO", s, nullptr),
       {msg::kSet, msg::kReset, msg::kShowOn, msg::kShowOff, msg::kUpdate}},
      {"CheckBox",
       Creates(CheckBoxProc, "c", 10, 10, "BOX", s, nullptr),
       {msg::kRefresh, msg::kNewBw, msg::kShowInact, msg::kSet}},
      {"OkCancelBar",
       Creates(OkCancelBarProc, "bar", 10, 10, 200, " OK ", " NO ", s, nullptr),
       {msg::kNewX, msg::kNewBw, msg::kNewBg, msg::kRefresh, msg::kUpdate}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Handle made = c.make();
    // Copies only the common Object part, which holds the position and size compared below. Fields
    // of the particular class, such as colours or state, are covered by the second show instead.
    const Object before = *made.instance;
    made.Send(msg::kShow);
    const std::vector<uint8_t> shown = screen.Pixels();
    for (const Message message : c.messages) {
      EXPECT_EQ(made.Send(message, 5).value(), 0) << message.name();
    }
    EXPECT_EQ(made.instance->x, before.x);
    EXPECT_EQ(made.instance->w, before.w);
    EXPECT_EQ(made.instance->h, before.h);
    EXPECT_EQ(screen.Pixels(), shown);
    // A message could store its 5 as a colour without drawing anything. Showing the button again
    // would bring such a change onto the screen.
    made.Send(msg::kShow);
    EXPECT_EQ(screen.Pixels(), shown);
    made.Send(msg::kDestroy);
  }
}

}  // namespace
}  // namespace qlt
