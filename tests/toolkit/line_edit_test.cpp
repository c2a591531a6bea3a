// The line editor behind EditField: key sequences from the keyboard buffer through the input
// object, the end by Enter or by a mouse press, and the cursor drawn only while editing.
#include "toolkit/line_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/edit_field.h"

namespace qlt {
namespace {

using testing::ToolkitScreen;

const pc::KeyStroke kEnter{13, 28};
const pc::KeyStroke kBackspace{8, 14};
const pc::KeyStroke kHome{0, pc::scan::kHome};
const pc::KeyStroke kLeft{0, pc::scan::kLeft};
const pc::KeyStroke kRight{0, pc::scan::kRight};
const pc::KeyStroke kEnd{0, pc::scan::kEnd};
const pc::KeyStroke kDelete{0, pc::scan::kDelete};
const pc::KeyStroke kF1{0, pc::scan::kF1};
pc::KeyStroke Char(char c) { return {static_cast<uint8_t>(c), 0}; }

enum class End { Enter, Click };

struct EditCase {
  const char* name;
  const char* text;
  int maxLen;
  std::vector<pc::KeyStroke> keys;
  End end;
  const char* result;
};

TEST(LineEditTest, KeySequencesEditTheBufferInPlace) {
  const EditCase cases[] = {
      {"typing continues after the text", "AB   ", 5, {Char('C')}, End::Enter, "ABC  "},
      {"backspace takes the typed character back",
       "AB   ",
       5,
       {Char('C'), kBackspace},
       End::Enter,
       "AB   "},
      {"enter alone keeps the trailing spaces", "AB   ", 5, {}, End::Enter, "AB   "},
      {"short text is padded to maxLen", "AB", 5, {}, End::Enter, "AB   "},
      {"backspace cuts the line at the cursor",
       "ABCD",
       4,
       {kHome, kRight, kRight, kBackspace},
       End::Enter,
       "A   "},
      {"the cursor stays after the cut",
       "ABCD",
       4,
       {kHome, kRight, kRight, kBackspace, Char('Z')},
       End::Enter,
       "AZ  "},
      {"delete closes the gap and pads the end",
       "ABCD",
       4,
       {kHome, kRight, kRight, kDelete},
       End::Enter,
       "ABD "},
      {"typing over in the middle", "ABCD", 4, {kLeft, kLeft, Char('x')}, End::Enter, "ABxD"},
      {"a full field takes no more", "ABCD", 4, {Char('E')}, End::Enter, "ABCD"},
      {"backspace at the start does nothing",
       "AB",
       3,
       {kHome, kBackspace, Char('Z')},
       End::Enter,
       "ZB "},
      {"left stops at the start", "", 3, {kLeft, kLeft, Char('X')}, End::Enter, "X  "},
      {"right stops at maxLen, where typing does nothing",
       "A",
       3,
       {kRight, kRight, kRight, kRight, Char('Z'), kLeft, Char('Y')},
       End::Enter,
       "A Y"},
      {"end goes after the last non-space",
       "AB  ",
       4,
       {kHome, kEnd, Char('C')},
       End::Enter,
       "ABC "},
      {"delete at maxLen does nothing", "ABC", 3, {kDelete}, End::Enter, "ABC"},
      {"keys without meaning are ignored",
       "A",
       3,
       {kF1, Char('\t'), {200, 0}, Char('~')},
       End::Enter,
       "A~ "},
      {"a mouse press ends it and keeps the edits", "AB", 4, {Char('C')}, End::Click, "ABC "},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    ToolkitScreen screen;
    auto* f = Send(EditFieldProc, msg::kCreate, "text field", 20, 30, c.text, c.maxLen,
                   screen.scheme(), nullptr)
                  .As<EditField>();
    Send(EditFieldProc, msg::kShow, f);
    for (const pc::KeyStroke& key : c.keys) screen.Key(key.character, key.scan);
    if (c.end == End::Enter) {
      screen.Key(kEnter.character, kEnter.scan);
    } else {
      screen.Click(300, 200);
    }
    screen.SetPointer(25, 35);
    screen.input()->pending = 0;  // the click on the field
    const int32_t answer = Send(EditFieldProc, msg::kAct, f).value();
    EXPECT_EQ(answer, c.end == End::Enter ? 1 : 0);
    EXPECT_EQ(std::string(f->text()), c.result);
    if (c.end == End::Click) {
      // The press is left for the caller.
      EXPECT_EQ(screen.input()->pending, 0);
      EXPECT_EQ(screen.input()->kind, kMousePress);
      EXPECT_EQ(screen.input()->x, 300);
    } else {
      EXPECT_EQ(screen.input()->pending, -1);
    }
    EXPECT_FALSE(screen.machine().keyboard().Available());
    Send(EditFieldProc, msg::kDestroy, f);
  }
}

int16_t AnswerFive() { return 5; }

TEST(LineEditTest, TheFieldsActionAnswersInsteadOfTheEditor) {
  ToolkitScreen screen;
  auto* f =
      Send(EditFieldProc, msg::kCreate, "text field", 20, 30, "", 4, screen.scheme(), AnswerFive)
          .As<EditField>();
  screen.Key('Q');
  screen.Key(kEnter.character, kEnter.scan);
  EXPECT_EQ(Send(EditFieldProc, msg::kAct, f).value(), 5);
  EXPECT_STREQ(f->text(), "Q   ");
  Send(EditFieldProc, msg::kDestroy, f);
}

// The editor fills its line in the current fill, one pixel wider and higher than the text.
TEST(LineEditTest, DrawsInTheCurrentColourAndFill) {
  ToolkitScreen screen;
  char buffer[6] = "AB";
  gfx::SetColor(14);
  gfx::SetFillSolid(9);
  screen.Click(300, 200);  // ends the edit at the first wait
  EXPECT_EQ(LineEdit(buffer, 40, 50, 5), 0);
  EXPECT_STREQ(buffer, "AB   ");
  EXPECT_EQ(gfx::GetPixel(40, 50), 9);
  EXPECT_EQ(gfx::GetPixel(80, 58), 9);
  EXPECT_EQ(gfx::GetPixel(81, 58), 0);
  EXPECT_EQ(gfx::GetPixel(80, 59), 0);
  int ink = 0;
  for (int x = 40; x < 56; ++x) ink += gfx::GetPixel(x, 53) == 14 ? 1 : 0;
  EXPECT_GT(ink, 0);  // "AB" in the current colour
  // No cursor is left under the third place.
  for (int x = 56; x < 64; ++x) EXPECT_EQ(gfx::GetPixel(x, 57), 9) << x;
}

// The "_" cursor stands at the edit position while the editor waits for the next key. The input
// script ends during that wait, which stops the editor with the screen as it was (the key read
// polls once more, which takes the spare "move").
TEST(LineEditTest, CursorShowsWhileWaitingForTheNextKey) {
  ToolkitScreen screen(testing::DisplayCase{}, "key C\nmove 0 0\n");
  const ColorScheme* s = screen.scheme();
  auto* f =
      Send(EditFieldProc, msg::kCreate, "text field", 20, 30, "AB", 5, s, nullptr).As<EditField>();
  Send(EditFieldProc, msg::kShow, f);
  EXPECT_THROW(Send(EditFieldProc, msg::kAct, f), pc::ProgramExit);
  EXPECT_STREQ(f->text(), "ABC  ");
  // Places are 8 pixels from x = 23; "_" is the bottom row of its cell.
  for (int x = 47; x < 55; ++x) EXPECT_EQ(gfx::GetPixel(x, 40), s->textFg) << x;
  EXPECT_EQ(gfx::GetPixel(55, 40), s->textBg);
  for (int x = 39; x < 47; ++x) EXPECT_EQ(gfx::GetPixel(x, 40), s->textBg) << x;
  Send(EditFieldProc, msg::kDestroy, f);
}

}  // namespace
}  // namespace qlt
