// Pictures of every button and field class in its normal, pressed and other looks, one pair of
// PNG files per display kind, written to the build folder's gallery/ for people to look at.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics.h"
#include "platform/program_exit.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/arrow_button.h"
#include "toolkit/bitmap_button.h"
#include "toolkit/check_box.h"
#include "toolkit/choice_button.h"
#include "toolkit/edit_field.h"
#include "toolkit/framed_button.h"
#include "toolkit/hot_area.h"
#include "toolkit/integer_field.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/push_button.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/text_button.h"
#include "toolkit/text_field.h"
#include "toolkit/text_panel.h"
#include "toolkit/toggle_button.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::ToolkitScreen;

// The pressed look lasts as long as the action: the action copies the object's rectangle, and
// the copy is put back beside the normal look afterwards.
struct Grab {
  int x = 0, y = 0, w = 0, h = 0;
  gfx::Image image;
};
// Shared by ShowPressed and the actions. An action gets no pointer to its object, so the rectangle
// to copy has to wait here before "ACT" is sent.
Grab grab;

int16_t GrabPressedLook() {
  // GetImage takes both corners as included pixels, hence the - 1: the 30 x 20 picture button at
  // (140, 80) is copied from (140, 80) to (169, 99).
  gfx::GetImage(grab.x, grab.y, grab.x + grab.w - 1, grab.y + grab.h - 1, grab.image);
  return 1;
}
// A choice button hands its action a number. The picture does not depend on it, so it is ignored.
int16_t GrabPressedChoice(int16_t) { return GrabPressedLook(); }

// Runs the object's "ACT" and leaves its pressed look at (x + dx, y).
void ShowPressed(ClassProc proc, Object* o, int dx, bool choice = false) {
  // Must come before "ACT", which runs the action that reads this rectangle. The fresh empty image
  // also drops the previous object's copy.
  grab = Grab{o->x, o->y, o->w, o->h, {}};
  if (choice) {
    // A choice button's "ACT" takes one more argument than the others, and 3 is passed for it.
    Send(proc, msg::kAct, o, 3);
  } else {
    Send(proc, msg::kAct, o);
  }
  // By now "ACT" has returned and the object is back in its normal look, so the screen shows both
  // looks side by side. An object whose action is not GrabPressedLook or GrabPressedChoice would
  // leave nothing to put here.
  gfx::PutImage(o->x + dx, o->y, grab.image);
}

void SolidDesk(ToolkitScreen& screen) {
  gfx::SetFillSolid(screen.scheme()->deskColour);
  // Bar takes corner coordinates, so maxX and maxY are used without adding 1. With one plain
  // colour, desk pixels copied along with a button match the desk wherever they are put.
  gfx::Bar(0, 0, screen.maxX(), screen.maxY());
}

// 30 x 20: a note head on a stem.
const uint8_t kNotePicture[20 * 4] = {
    0, 0,    0,    0, 0, 0,    0x06, 0, 0, 0,    0x06, 0, 0, 0,    0x06, 0, 0, 0,    0x06, 0,
    0, 0,    0x06, 0, 0, 0,    0x06, 0, 0, 0,    0x06, 0, 0, 0,    0x06, 0, 0, 0,    0x06, 0,
    0, 0,    0x06, 0, 0, 0x1F, 0x86, 0, 0, 0x7F, 0xE6, 0, 0, 0xFF, 0xFE, 0, 0, 0xFF, 0xFE, 0,
    0, 0x7F, 0xFC, 0, 0, 0x1F, 0xF0, 0, 0, 0,    0,    0, 0, 0,    0,    0, 0, 0,    0,    0};

TEST(Gallery, Buttons) {
  // Must be larger than the right edge of the normal looks, or a copy would cover one of them. The
  // hot area ends at 230 + 40 = 270, and the first copy starts at 10 + 320 = 330.
  constexpr int kPressed = 320;  // the pressed looks, to the right of the normal ones
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    ColorScheme* s = screen.scheme();
    SolidDesk(screen);

    auto* text = Send(TextButtonProc, msg::kCreate, "text", 10, 10, " TEXT ", s, GrabPressedLook)
                     .As<TextButton>();
    // Only a label is passed, of the same six characters as " TEXT ". Whatever else the clone has
    // comes from the button it is made from or from "CLONE" itself.
    auto* textClone = Send(TextButtonProc, msg::kClone, text, " CLONE").As<TextButton>();
    auto* choice =
        Send(ChoiceButtonProc, msg::kCreate, "choice", 80, 10, " CHOICE ", s, GrabPressedChoice)
            .As<ChoiceButton>();
    auto* off = Send(ToggleButtonProc, msg::kCreate, "off", 170, 10, " C# ", 0, s, GrabPressedLook)
                    .As<ToggleButton>();
    auto* on = Send(ToggleButtonProc, msg::kCreate, "on", 220, 10, " D ", 1, s, GrabPressedLook)
                   .As<ToggleButton>();
    auto* push =
        Send(PushButtonProc, msg::kCreate, "push", 10, 45, 80, 20, "PUSH", s, GrabPressedLook)
            .As<PushButton>();
    auto* small =
        Send(PushButtonProc, msg::kCreate, "small", 100, 45, 0, 0, "OK", s, GrabPressedLook)
            .As<PushButton>();
    auto* framed = Send(FramedButtonProc, msg::kCreate, "opt inst", 130, 40, 90, 30, "FRAMED", s,
                        GrabPressedLook)
                       .As<FramedButton>();
    auto* hot =
        Send(HotAreaProc, msg::kCreate, "hot", 230, 45, 40, 20, s, GrabPressedLook).As<HotArea>();
    ArrowButton* arrows[4] = {};
    for (int d = 0; d < 4; ++d) {
      // The arrows stand at x = 10, 40, 70 and 100. Each is 24 wide, which leaves gaps of 6 and
      // ends the row at 124, before the picture button at 140. The loop variable is also the
      // direction, so all four are drawn.
      arrows[d] = Send(ArrowButtonProc, msg::kCreate, "arrow", 10 + 30 * d, 80, 24, 20, d, s,
                       GrabPressedLook)
                      .As<ArrowButton>();
    }
    // The size must agree with the table: 30 pixels take 4 whole bytes a row, and 20 rows make its
    // 80 bytes.
    auto* bitmap = Send(BitmapButtonProc, msg::kCreate, "score icon", 140, 80, kNotePicture, 30, 20,
                        s, GrabPressedLook)
                       .As<BitmapButton>();
    auto* bar = Send(OkCancelBarProc, msg::kCreate, "ack panel", 10, 110, 200, "   OK   ",
                     " CANCEL ", s, nullptr)
                    .As<OkCancelBar>();

    Send(TextButtonProc, msg::kShow, text);
    Send(TextButtonProc, msg::kShow, textClone);
    Send(ChoiceButtonProc, msg::kShow, choice);
    Send(ToggleButtonProc, msg::kShow, off);
    Send(ToggleButtonProc, msg::kShow, on);
    Send(PushButtonProc, msg::kShow, push);
    Send(PushButtonProc, msg::kShow, small);
    Send(FramedButtonProc, msg::kShow, framed);
    Send(HotAreaProc, msg::kShow, hot);
    for (ArrowButton* a : arrows) Send(ArrowButtonProc, msg::kShow, a);
    Send(BitmapButtonProc, msg::kShow, bitmap);
    Send(OkCancelBarProc, msg::kShow, bar);

    // The normal looks have to be on the screen first, because "ACT" draws over them and the
    // copies are put down at once.
    ShowPressed(TextButtonProc, text, kPressed);
    ShowPressed(ChoiceButtonProc, choice, kPressed, true);
    ShowPressed(PushButtonProc, push, kPressed);
    ShowPressed(PushButtonProc, small, kPressed);
    ShowPressed(FramedButtonProc, framed, kPressed);
    for (ArrowButton* a : arrows) ShowPressed(ArrowButtonProc, a, kPressed);
    ShowPressed(BitmapButtonProc, bitmap, kPressed);
    // The bar's buttons have no action of their own: lend one to the OK button for the picture.
    bar->okButton->action = GrabPressedLook;
    screen.SetPointer(bar->okButton->x + 2, bar->okButton->y + 2);
    ShowPressed(TextButtonProc, bar->okButton, kPressed);
    // Takes the lent action back, so the button is again as the bar made it before the bar is
    // destroyed.
    bar->okButton->action = nullptr;
    // Toggles show their new state; they are drawn again after the flip.
    ShowPressed(ToggleButtonProc, off, kPressed);
    ShowPressed(ToggleButtonProc, on, kPressed);
    // A second "ACT" turns each toggle back, so the left side ends with the off one off and the on
    // one on. The action copies once more into grab, which still has the second toggle's
    // rectangle, but that copy is not put anywhere.
    Send(ToggleButtonProc, msg::kAct, off);
    Send(ToggleButtonProc, msg::kAct, on);

    // The inactive looks, under the normal ones.
    auto* inactText =
        Send(TextButtonProc, msg::kCreate, "t", 10, 145, " TEXT ", s, nullptr).As<TextButton>();
    auto* inactChoice = Send(ChoiceButtonProc, msg::kCreate, "c", 80, 145, " CHOICE ", s, nullptr)
                            .As<ChoiceButton>();
    auto* inactPush =
        Send(PushButtonProc, msg::kCreate, "p", 170, 145, 80, 20, " SKIP ", s, nullptr)
            .As<PushButton>();
    Send(TextButtonProc, msg::kShow, inactText);
    // The inactive look is drawn over the normal one, so the order of the two messages matters:
    // the other way round would leave the normal look in the picture.
    Send(TextButtonProc, msg::kShowInact, inactText);
    Send(ChoiceButtonProc, msg::kShow, inactChoice);
    Send(ChoiceButtonProc, msg::kShowInact, inactChoice);
    Send(PushButtonProc, msg::kShow, inactPush);
    Send(PushButtonProc, msg::kShowInact, inactPush);

    screen.Snap(std::string("buttons_") + display.tag);

    // The casts give the list a single element type, since pointers to different object types
    // could not share it. A "DESTROY" must go to the procedure that created the object, so the
    // objects are grouped by procedure.
    for (Object* o : {static_cast<Object*>(text), static_cast<Object*>(textClone),
                      static_cast<Object*>(inactText)}) {
      Send(TextButtonProc, msg::kDestroy, o);
    }
    Send(ChoiceButtonProc, msg::kDestroy, choice);
    Send(ChoiceButtonProc, msg::kDestroy, inactChoice);
    Send(ToggleButtonProc, msg::kDestroy, off);
    Send(ToggleButtonProc, msg::kDestroy, on);
    Send(PushButtonProc, msg::kDestroy, push);
    Send(PushButtonProc, msg::kDestroy, small);
    Send(PushButtonProc, msg::kDestroy, inactPush);
    Send(FramedButtonProc, msg::kDestroy, framed);
    Send(HotAreaProc, msg::kDestroy, hot);
    for (ArrowButton* a : arrows) Send(ArrowButtonProc, msg::kDestroy, a);
    Send(BitmapButtonProc, msg::kDestroy, bitmap);
    // Only the bar gets "DESTROY" here. Its okButton was reached through the bar and is not sent
    // one of its own.
    Send(OkCancelBarProc, msg::kDestroy, bar);
  }
}

// Each line has 22 characters. With margins of 2 the panel is 176 + 6 = 182 wide and ends at 191,
// short of the box at 200; longer lines would run into it.
const char* const kPanelLines[] = {" Text panel:          ", " three lines of text  ",
                                   " in a single frame    ", nullptr};
const char* const kBoxLines[] = {" Text box:            ", " a double frame       ",
                                 " around the lines     ", nullptr};

TEST(Gallery, Fields) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    // The script types into the edit field; it ends while the editor waits, with its cursor
    // showing.
    ToolkitScreen screen(display, "key D\nmove 0 0\n");
    ColorScheme* s = screen.scheme();
    SolidDesk(screen);

    auto* panel =
        Send(TextPanelProc, msg::kCreate, "panel", 10, 10, s, kPanelLines, nullptr).As<TextPanel>();
    auto* box = Send(TextBoxProc, msg::kCreate, "description", 200, 10, s, kBoxLines, nullptr)
                    .As<TextBox>();
    auto* field = Send(TextFieldProc, msg::kCreate, "field", 10, 55, " TEXT FIELD ", s, nullptr)
                      .As<TextField>();
    // The width is that of 9999, not of 42, so the field shows with room to spare beside its two
    // digits.
    auto* number =
        Send(IntegerFieldProc, msg::kCreate, "value field", 130, 55, s, 42, 0, 9999, nullptr)
            .As<IntegerField>();
    auto* edit = Send(EditFieldProc, msg::kCreate, "text field", 200, 55, "SHOWN", 12, s, nullptr)
                     .As<EditField>();
    // The text lacks its last letter on purpose: the script's "D" is typed into this field and
    // makes it "EDITED", well within the 12 characters allowed.
    auto* editing =
        Send(EditFieldProc, msg::kCreate, "text field", 330, 55, "EDITE", 12, s, nullptr)
            .As<EditField>();
    auto* unticked =
        Send(CheckBoxProc, msg::kCreate, "item", 10, 80, " Major ", s, nullptr).As<CheckBox>();
    auto* ticked =
        Send(CheckBoxProc, msg::kCreate, "item", 130, 80, " Minor ", s, nullptr).As<CheckBox>();
    // Sets the tick without drawing. It has to come before the clone below, which is made from the
    // box as it is at that moment.
    Send(CheckBoxProc, msg::kUpdateValue, ticked);
    auto* tickedClone = Send(CheckBoxProc, msg::kClone, ticked, " Dim   ").As<CheckBox>();
    Slider* sliders[3] = {};
    // One value near the middle of the range 1 to 100 and one at each end, where the marker is
    // most likely to leave its track.
    const int values[3] = {50, 1, 100};
    for (int i = 0; i < 3; ++i) {
      // Each slider is 120 wide and starts 130 after the one before, at 10, 140 and 270, which
      // leaves 10 between them.
      sliders[i] = Send(SliderProc, msg::kCreate, "volume", 10 + 130 * i, 115, 120, 40, 1, 100,
                        values[i], i == 0 ? "volume" : "duration", s, nullptr)
                       .As<Slider>();
    }

    Send(TextPanelProc, msg::kShow, panel);
    Send(TextBoxProc, msg::kShow, box);
    Send(TextFieldProc, msg::kShow, field);
    Send(IntegerFieldProc, msg::kShow, number);
    Send(EditFieldProc, msg::kShow, edit);
    Send(EditFieldProc, msg::kShow, editing);
    Send(CheckBoxProc, msg::kShow, unticked);
    Send(CheckBoxProc, msg::kShow, ticked);
    Send(CheckBoxProc, msg::kShow, tickedClone);
    for (Slider* slider : sliders) Send(SliderProc, msg::kShow, slider);
    // The editor keeps waiting for input, and the end of the script is what gets out of it, by an
    // exception. Without catching it here the picture would never be taken. It comes after the
    // other drawing, so the field is caught as the editor left it.
    EXPECT_THROW(Send(EditFieldProc, msg::kAct, editing), pc::ProgramExit);

    screen.Snap(std::string("fields_") + display.tag);

    Send(TextPanelProc, msg::kDestroy, panel);
    Send(TextBoxProc, msg::kDestroy, box);
    Send(TextFieldProc, msg::kDestroy, field);
    Send(IntegerFieldProc, msg::kDestroy, number);
    // The field whose editing was broken off is still a live object and is destroyed like the
    // rest.
    Send(EditFieldProc, msg::kDestroy, edit);
    Send(EditFieldProc, msg::kDestroy, editing);
    Send(CheckBoxProc, msg::kDestroy, unticked);
    Send(CheckBoxProc, msg::kDestroy, ticked);
    Send(CheckBoxProc, msg::kDestroy, tickedClone);
    for (Slider* slider : sliders) Send(SliderProc, msg::kDestroy, slider);
  }
}

}  // namespace
}  // namespace qlt
