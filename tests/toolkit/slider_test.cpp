// Sliders: the track and mark geometry in 16-bit arithmetic, dragging the mark to both ends with
// the mouse held (an input script moves it while the drag runs), and clicks beside the mark.
#include "toolkit/slider.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/slider_track.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::ToolkitScreen;

TEST(SliderTrackTest, GeometryFollowsSizeRangeAndValue) {
  struct Case {
    const char* name;
    int w, h, min, max, value;
    int markW, markH, trackX, trackY, trackLen, trackH, markX;
  };
  // Tracks at (10, 20).
  const Case cases[] = {
      {"80 wide, 1 to 100, middle", 80, 20, 1, 100, 50, 10, 18, 15, 27, 70, 5, 45},
      {"at the top", 80, 20, 1, 100, 100, 10, 18, 15, 27, 70, 5, 80},
      {"at the bottom", 80, 20, 1, 100, 1, 10, 18, 15, 27, 70, 5, 11},
      {"divided by max, not by the range", 80, 20, 10, 20, 15, 10, 18, 15, 27, 70, 5, 28},
      {"the 16-bit product wraps", 640, 16, 0, 100, 100, 80, 14, 50, 26, 560, 4, -84},
  };
  ToolkitScreen screen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* t = Send(SliderTrackProc, msg::kCreate, "slider", 10, 20, c.w, c.h, c.min, c.max, c.value,
                   screen.scheme(), nullptr)
                  .As<SliderTrack>();
    EXPECT_EQ(t->markW, c.markW);
    EXPECT_EQ(t->markH, c.markH);
    EXPECT_EQ(t->trackX, c.trackX);
    EXPECT_EQ(t->trackY, c.trackY);
    EXPECT_EQ(t->trackLen, c.trackLen);
    EXPECT_EQ(t->trackH, c.trackH);
    EXPECT_EQ(t->markX, c.markX);
    EXPECT_EQ(t->markY, 21);
    EXPECT_EQ(Send(SliderTrackProc, msg::kValueQ, t).value(), c.value);
    Send(SliderTrackProc, msg::kDestroy, t);
  }
}

int Stored(ToolkitScreen& screen, int colour) {
  return screen.machine().screen().monochrome() ? (colour != 0 ? 1 : 0) : colour;
}

// A slider at (100, 50), 84 x 40: its track at (102, 52), 80 x 20, from 1 to 100 at 50. Mark
// 10 wide at x 137, track from x 107, 70 long, rows 59 to 63.
Slider* MakeSlider(ToolkitScreen& screen) {
  return Send(SliderProc, msg::kCreate, "volume", 100, 50, 84, 40, 1, 100, 50, "volume",
              screen.scheme(), nullptr)
      .As<Slider>();
}

TEST(SliderTest, DraggingTheMarkToEitherEndGivesTheRangesEnds) {
  struct Case {
    const char* name;
    std::string script;
    int value, markX;
  };
  // Each button and position query takes one script line; the last line is a spare release, so
  // the drag ends whichever query takes the first.
  const Case cases[] = {
      {"left end", "press 141 60\nmove 0 60\nrelease\nrelease\n", 1, 103},
      {"right end", "press 141 60\nmove 639 60\nrelease\nrelease\n", 100, 173},
      {"to a point inside", "press 141 60\nmove 100 60\nmove 142 60\nrelease\nrelease\n", 50, 138},
      {"pressed without moving", "press 141 60\nrelease\nrelease\n", 50, 137},
  };
  for (const DisplayCase& display : {DisplayCase{2}, DisplayCase{1}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " on kind " + std::to_string(display.kind));
      ToolkitScreen screen(display, c.script);
      Slider* slider = MakeSlider(screen);
      SliderTrack* track = slider->track;
      Send(SliderProc, msg::kShow, slider);
      screen.SetPointer(141, 60);  // the press on the mark
      screen.input()->pending = 0;
      ASSERT_EQ(Send(SliderProc, msg::kActiveQ, slider).value(), 1);
      EXPECT_EQ(Send(SliderProc, msg::kAct, slider).value(), c.value);
      EXPECT_EQ(Send(SliderProc, msg::kValueQ, slider).value(), c.value);
      EXPECT_EQ(track->markX, c.markX);
      Send(SliderProc, msg::kDestroy, slider);
    }
  }
}

TEST(SliderTest, MovedMarkLeavesTheBackgroundRestored) {
  ToolkitScreen screen(DisplayCase{2}, "press 141 60\nmove 639 60\nrelease\nrelease\n");
  const ColorScheme* s = screen.scheme();
  Slider* slider = MakeSlider(screen);
  Send(SliderProc, msg::kShow, slider);
  EXPECT_EQ(gfx::GetPixel(140, 55), Stored(screen, s->sliderMarkColour));
  EXPECT_EQ(gfx::GetPixel(137, 55), Stored(screen, s->controlBc));  // the mark's border
  screen.SetPointer(141, 60);
  Send(SliderProc, msg::kAct, slider);
  // The old place shows the slider face and the track again; the mark is at the right end.
  EXPECT_EQ(gfx::GetPixel(140, 55), Stored(screen, s->controlBg));
  EXPECT_EQ(gfx::GetPixel(140, 60), Stored(screen, s->controlBc));
  EXPECT_EQ(gfx::GetPixel(176, 55), Stored(screen, s->sliderMarkColour));
  EXPECT_EQ(gfx::GetPixel(173, 55), Stored(screen, s->controlBc));
  Send(SliderProc, msg::kDestroy, slider);
}

TEST(SliderTest, ClickBesideTheMarkAnswersTheUnchangedValue) {
  ToolkitScreen screen;  // no script: a drag would wait for a release forever
  Slider* slider = MakeSlider(screen);
  Send(SliderProc, msg::kShow, slider);
  struct Hit {
    int x, y;
    int active;
  };
  const Hit hits[] = {{110, 60, 1}, {170, 80, 1}, {136, 60, 1}, {99, 60, 0}};
  for (const Hit& h : hits) {
    SCOPED_TRACE(std::to_string(h.x) + "," + std::to_string(h.y));
    screen.SetPointer(h.x, h.y);
    EXPECT_EQ(Send(SliderProc, msg::kActiveQ, slider).value(), h.active);
    EXPECT_EQ(Send(SliderTrackProc, msg::kActiveQ, slider->track).value(), 0);
    EXPECT_EQ(Send(SliderProc, msg::kAct, slider).value(), 50);
  }
  // The label is centred under the track.
  EXPECT_EQ(slider->labelX, 100 + (84 - 48) / 2);
  EXPECT_EQ(slider->labelY, 52 + 20 + 1);
  Send(SliderProc, msg::kDestroy, slider);
}

}  // namespace
}  // namespace qlt
