// The volume and duration panel: two sliders side by side that show and set the option set's
// volume and duration; a changed volume is the velocity of the next notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_settings.h"
#include "core/handles.h"
#include "options/option_set.h"
#include "sound/mpu_port.h"
#include "sound/notes.h"
#include "sound/static_control.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/slider_track.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::ToolkitScreen;

// The panel where the program puts it on the sixteen-colour layout, with "config" registered.
class PanelScreen {
 public:
  // The option set is created and registered under "config" here, before a panel exists. The
  // script goes to the screen at construction, so a test must know its mouse movements in advance.
  explicit PanelScreen(const std::string& script = {}, DisplayCase display = DisplayCase{2})
      : screen_(display, script) {
    options_ = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    SetHandle("config", Handle{OptionSetProc, options_});
  }
  // The panel goes before the option set it works on, and the screen, being a member, outlasts
  // both. A test that never called Create has no panel to destroy.
  ~PanelScreen() {
    if (panel_ != nullptr) Send(StaticControlProc, msg::kDestroy, panel_);
    Send(OptionSetProc, msg::kDestroy, options_);
  }
  // Kept out of the constructor so that a test can change the option set first and see those
  // values in the new panel. Call it once per screen: a second call would replace the pointer, and
  // the first panel would not be destroyed.
  StaticControl* Create() {
    panel_ = Send(StaticControlProc, msg::kCreate, "static control", 470, 155, 160, 90,
                  screen_.scheme(), nullptr)
                 .As<StaticControl>();
    Send(StaticControlProc, msg::kShow, panel_);
    return panel_;
  }
  ToolkitScreen& screen() { return screen_; }
  OptionSet& options() { return *options_; }

 private:
  ToolkitScreen screen_;
  OptionSet* options_ = nullptr;
  StaticControl* panel_ = nullptr;
};

// A drag of the slider's mark to the far end of the screen in that direction.
std::string DragScript(const Slider* slider, int to_x) {
  // The drag starts at the centre of the mark, and y stays the same throughout, so the movement is
  // purely horizontal.
  const SliderTrack* t = slider->track;
  const int x = t->markX + t->markW / 2;
  const int y = t->markY + t->markH / 2;
  return "press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(to_x) +
         " " + std::to_string(y) + "\nrelease\nrelease\n";
}

TEST(StaticControlTest, TwoSlidersSideBySideShowTheOptionSetsValues) {
  PanelScreen s;
  s.options().volume = 70;
  s.options().duration = 25;
  StaticControl* p = s.Create();
  // This is (160 - 2 - 6) / 2 = 76. The volume slider starts at 473 and the duration slider at
  // 551, ending at 627, which leaves the same 3 pixels on the right as on the left.
  const int slider_w = (160 - 2 - 6) / 2;
  EXPECT_EQ(p->volume->x, 470 + 1 + 2);
  EXPECT_EQ(p->duration->x, p->volume->x + slider_w + 2);
  EXPECT_EQ(p->volume->w, slider_w);
  EXPECT_EQ(p->duration->w, slider_w);
  EXPECT_EQ(p->volume->y, 155 + 3);
  EXPECT_EQ(p->volume->h, 90 - 6);
  EXPECT_EQ(p->volume->label, "volume");
  EXPECT_EQ(p->duration->label, "duration");
  EXPECT_EQ(Send(SliderProc, msg::kValueQ, p->volume).value(), 70);
  EXPECT_EQ(Send(SliderProc, msg::kValueQ, p->duration).value(), 25);
  s.screen().Snap("static_control");

  // The panel covers x from 470 to 629, so 469 is the last column outside it and 629 the last one
  // inside.
  s.screen().SetPointer(469, 200);
  EXPECT_EQ(Send(StaticControlProc, msg::kActiveQ, p).value(), 0);
  s.screen().SetPointer(629, 200);
  EXPECT_EQ(Send(StaticControlProc, msg::kActiveQ, p).value(), 1);
}

TEST(StaticControlTest, DraggingASliderSetsItsValueAndTheNextNotesVelocity) {
  // Where the marks stand, from a panel like the one under test.
  std::string volume_up, duration_down;
  {
    // The script is needed before the screen exists, but the marks have positions only once a
    // panel has been laid out. A throwaway panel with the same default values supplies them.
    PanelScreen probe;
    StaticControl* p = probe.Create();
    volume_up = DragScript(p->volume, 639);
    duration_down = DragScript(p->duration, 0);
  }
  {
    PanelScreen s(volume_up);
    StaticControl* p = s.Create();
    ASSERT_EQ(MpuCommand(kMpuUartMode), kMpuAcknowledge);
    globalSettings.mpuActive = 1;
    const SliderTrack* t = p->volume->track;
    // The pointer must already be on the mark when the panel is told to act.
    s.screen().SetPointer(t->markX + t->markW / 2, t->markY + t->markH / 2);
    EXPECT_EQ(Send(StaticControlProc, msg::kAct, p).value(), 0);
    // The drag runs to the screen's edge, past the end of the track, and the value stops at the
    // maximum of 100. The duration keeps its default of 50.
    EXPECT_EQ(s.options().volume, 100);
    EXPECT_EQ(s.options().duration, 50);
    s.screen().machine().trace().Clear();
    NoteOn(60, 0);
    std::vector<std::string> bytes;
    for (const std::string& line : s.screen().machine().trace().lines()) {
      // Picks out the interface's lines and keeps the text after the last space, which is the byte
      // in hex.
      if (line.find(" mpu ") != std::string::npos)
        bytes.push_back(line.substr(line.rfind(' ') + 1));
    }
    EXPECT_EQ(bytes, (std::vector<std::string>{"90", "3c", "64"})) << "velocity 100";
  }
  {
    PanelScreen s(duration_down);
    StaticControl* p = s.Create();
    const SliderTrack* t = p->duration->track;
    s.screen().SetPointer(t->markX + t->markW / 2, t->markY + t->markH / 2);
    Send(StaticControlProc, msg::kAct, p);
    // Dragged fully left, the value stops at 1, not 0.
    EXPECT_EQ(s.options().duration, 1);
    EXPECT_EQ(s.options().volume, 50);
  }
}

TEST(StaticControlTest, AClickBesideTheMarksLeavesBothValues) {
  PanelScreen s;
  StaticControl* p = s.Create();
  s.screen().SetPointer(p->volume->x + 2, p->volume->y + p->volume->h - 4);  // the label
  Send(StaticControlProc, msg::kAct, p);
  // Both values still have the default of 50 that a new option set starts with.
  EXPECT_EQ(s.options().volume, 50);
  EXPECT_EQ(s.options().duration, 50);
}

TEST(StaticControlTest, ADamagedRecordsValuesAreShownWithinTheSlidersRange) {
  PanelScreen s;
  s.options().volume = 500;
  s.options().duration = -7;
  StaticControl* p = s.Create();
  // 500 is shown as the upper limit 100 and -7 as the lower limit 1. What is checked is the value
  // the sliders report, not the record's fields.
  EXPECT_EQ(Send(SliderProc, msg::kValueQ, p->volume).value(), 100);
  EXPECT_EQ(Send(SliderProc, msg::kValueQ, p->duration).value(), 1);
}

}  // namespace
}  // namespace qlt
