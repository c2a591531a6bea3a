// The main screen as start-up leaves it, on every display kind: the title strip, the lines
// between the strips, the description, the CURRENT OPTIONS buttons and the context options.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/global_settings.h"
#include "core/handles.h"
#include "options/context_options_panel.h"
#include "options/settings_snapshot.h"
#include "platform/graphics.h"
#include "tests/app/shell_screen.h"
#include "tests/records/records_fixtures.h"
#include "tests/support/qlt_run.h"
#include "toolkit/framed_button.h"
#include "toolkit/push_button.h"
#include "toolkit/text_box.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::RunQltScripted;
using testing::ShellScreen;

const Object& Named(const char* name) { return *GetHandle(name).instance; }

void ExpectRect(const Object& o, int x, int y, int w, int h) {
  SCOPED_TRACE(o.name);
  EXPECT_EQ(o.x, x);
  EXPECT_EQ(o.y, y);
  EXPECT_EQ(o.w, w);
  EXPECT_EQ(o.h, h);
}

// Ten description lines of 54 characters make a box of 442 x 100 at (10, 51); the buttons
// share the rest of the width down to the box's bottom.
TEST(MainScreen, DescriptionAndOptionButtonsBesideIt) {
  for (const DisplayCase& display : AllDisplays()) {
    if (display.kind == kTwoColour) continue;
    SCOPED_TRACE(display.tag);
    ShellScreen shell(display);
    const int maxX = shell.screen().maxX();
    ExpectRect(Named("description"), 10, 51, 442, 100);
    const int w = maxX - 442 - 26;  // 171 on 640 pixels
    ExpectRect(Named("opt inst"), 458, 51, w, 22);
    EXPECT_EQ(static_cast<const FramedButton&>(Named("opt inst")).inner->label, "CURRENT OPTIONS");
    const auto& panel = static_cast<const ContextOptionsPanel&>(Named("context options"));
    ExpectRect(panel, 458, 76, w, 75);
    // The current exercise's three items: (75 - 2 - 2 - 4) / 3 = 22 high, one pixel apart.
    ASSERT_EQ(panel.itemCount, 3);
    for (int i = 0; i < 3; ++i) ExpectRect(*panel.items[i], 461, 79 + 23 * i, w - 6, 22);
    EXPECT_FALSE(GetHandle("info button"));

    shell.ShowAll();
    const ColorScheme* s = shell.screen().scheme();
    EXPECT_EQ(gfx::GetPixel(10, 51), s->panelBc);    // the description's outer frame
    EXPECT_EQ(gfx::GetPixel(458, 76), s->panelBc);   // the panel's frame
    EXPECT_EQ(gfx::GetPixel(462, 80), s->buttonBg);  // the first item's face
  }
}

TEST(MainScreen, TwoColourLayoutHasTheInfoButtonAndHidesTheDescription) {
  ShellScreen shell(DisplayCase{1, false, "kind1"});
  EXPECT_FALSE(GetHandle("opt inst"));
  EXPECT_FALSE(GetHandle("context options"));
  const auto& info = static_cast<const PushButton&>(Named("info button"));
  EXPECT_EQ(info.label, "CURRENT OPTIONS");
  EXPECT_EQ(info.y, 52);
  EXPECT_EQ(info.h, 12);  // from its label
  const std::vector<uint8_t> before = shell.screen().Pixels();
  const Object& description = Named("description");
  shell.ShowAll();
  const std::vector<uint8_t> after = shell.screen().Pixels();
  const size_t inside = static_cast<size_t>((description.y + 3) * 640 + description.x + 3);
  EXPECT_EQ(after[inside], before[inside]);
}

// The title strip and the background's lines through a whole start-up.
TEST(MainScreen, TitleStripAndTheLinesBetweenTheStrips) {
  struct Case {
    pc::VideoCard video;
    int16_t kind;
  };
  const Case cases[] = {{pc::VideoCard::Hercules, kHerculesMono},
                        {pc::VideoCard::Cga, kTwoColour},
                        {pc::VideoCard::Vga, kSixteenColour},
                        {pc::VideoCard::EgaMono, kEgaMono}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<uint8_t> pixels;
    int width = 0;
    const auto result = RunQltScripted(
        {"U"}, "wait 1\n", [&](pc::MachineConfig& config) { config.video = c.video; },
        [&](pc::Machine& machine) {
          pixels = machine.screen().pixels();
          width = machine.screen().width();
        });
    ASSERT_EQ(result.status, 3);
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; };
    const int frame = c.kind == kSixteenColour ? 6 : 1;  // instrumentFrameColour
    // The lines end at maxX - 1, one pixel before the screen's right edge.
    for (int x : {0, 200, width - 2}) {
      EXPECT_EQ(at(x, 23), frame) << x;  // the title underline
      EXPECT_EQ(at(x, 46), frame) << x;  // below the menu bar: y 24 + 22
    }
    EXPECT_EQ(at(0, 100), frame);  // the screen's outline
    if (c.kind == kTwoColour) {
      // The logo and the maker's name sit on plates: a white rim around black.
      EXPECT_EQ(at(2, 10), 1);
      EXPECT_EQ(at(3, 10), 1);
      EXPECT_EQ(at(105, 10), 1);
      EXPECT_EQ(at(106, 10), 1);
      EXPECT_EQ(at(107, 10), 0);  // the strip beside the plate
      EXPECT_EQ(at(504, 10), 1);
      EXPECT_EQ(at(505, 5), 0);
      EXPECT_EQ(at(618, 10), 1);
      // No subtitle: its place is the (black) title strip, with the exercise button of the
      // current exercise (Melody's title, 15 characters) in its middle.
      const int buttonW = 15 * 8 + 4;
      const int buttonX = (width - 1 - buttonW) / 2;
      int lit = 0;
      int button = 0;
      for (int x = 170; x < 170 + 36 * 8; ++x) {
        for (int y = 8; y < 16; ++y) {
          (x >= buttonX && x < buttonX + buttonW ? button : lit) += at(x, y);
        }
      }
      EXPECT_EQ(lit, 0);
      EXPECT_GT(button, 0);
    } else {
      // The subtitle: dark shadow at y + 1 under white text at (170, 8).
      int white = 0;
      for (int x = 170; x < 170 + 36 * 8; ++x) {
        for (int y = 8; y < 16; ++y) white += at(x, y) == (c.kind == kSixteenColour ? 15 : 1);
      }
      EXPECT_GT(white, 300);
    }
  }
}

// The whole program on the sixteen-colour screen: the default exercise's description box and its
// four option items, one pixel apart, at the places the layout gives.
TEST(MainScreen, DefaultExerciseOnTheSixteenColourScreen) {
  std::vector<uint8_t> pixels;
  const auto result = RunQltScripted(
      {"U"}, "wait 1\n", {}, [&](pc::Machine& machine) { pixels = machine.screen().pixels(); });
  ASSERT_EQ(result.status, 3);
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * 640 + x)]; };
  const int panelFace = 6, buttonFace = 3, black = 0;
  // The description: 442 x 100 at (10, 51), a black frame around the panel face.
  EXPECT_EQ(at(10, 51), black);
  EXPECT_EQ(at(11, 52), panelFace);
  EXPECT_EQ(at(451, 150), black);
  EXPECT_NE(at(452, 100), black);  // the desk beside it (its dots)
  // "opt inst": (458, 51), 171 x 22; the context options below it: (458, 76), 171 x 75.
  EXPECT_EQ(at(458, 51), black);
  EXPECT_EQ(at(459, 52), panelFace);
  EXPECT_EQ(at(458, 76), black);
  EXPECT_EQ(at(628, 150), black);
  // Items of (75 - 2 - 3 - 4) / 4 = 16 pixels from (461, 79), 17 apart, 165 wide.
  for (int i = 0; i < 4; ++i) {
    const int y = 79 + 17 * i;
    SCOPED_TRACE(i);
    EXPECT_EQ(at(461, y), black);
    EXPECT_EQ(at(462, y + 1), buttonFace);
    EXPECT_EQ(at(625, y + 15), black);
    EXPECT_EQ(at(462, y + 16), panelFace);  // the pixel between two items
  }
}

TEST(MainScreen, QuitEndsTheProgramAtOnce) {
  const auto result = RunQltScripted({"U"}, "click 580 34\nclick 55 34\nwait 1000\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
}

// The snapshot is taken after start-up has set the exercise up: quitting at once is no change
// (the program ends with no question and writes nothing); a new level is one, and the save at
// quit asks and writes the settings file on YES.
TEST(MainScreen, TheChangeTestAtQuitComparesWithTheStartUpSnapshot) {
  const std::filesystem::path folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const auto unchanged = RunQltScripted({"U"}, "click 580 34\n");
  EXPECT_EQ(unchanged.status, 0) << "nothing asked at quit";
  EXPECT_FALSE(std::filesystem::exists(folder / "USER1.CFG"));

  // Level 2, YES: the question opens at the click on the level; the save question at QUIT.
  testing::Point yes, save;
  {
    testing::ToolkitScreen measure;
    const char* const question[] = {
        " This action will overwrite all ", " all of your current options.   ",
        " Would you like to proceed with ", " the changes?                   ", nullptr};
    yes = testing::AnswerButton(260, 70, question, true);
    const char* const saveQuestion[] = {" Save your option changes ", " to disk? ", nullptr};
    save = testing::AnswerButton(580, 34, saveQuestion, true);
  }
  const auto changed =
      RunQltScripted({"U"}, "click 265 34\nclick 260 70\nclick " + std::to_string(yes.x) + " " +
                                std::to_string(yes.y) + "\nclick 580 34\nclick " +
                                std::to_string(save.x) + " " + std::to_string(save.y) + "\n");
  EXPECT_EQ(changed.status, 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "USER1.CFG")) << "the change was saved on YES";
}

}  // namespace
}  // namespace qlt
