// Full screen and the window title: the 4:3 picture letterboxed on the screen sizes desktops
// have, Alt+Enter switching the window (SDL's dummy video driver stands in for a desktop), the
// pointer mapped the same way in both, and the title the program sets.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "platform/window_geometry.h"
#include "platform/window_title.h"
#include "tests/platform/dummy_window_fixture.h"

namespace pc {
namespace {

struct Size {
  int w = 0;
  int h = 0;
};

// Screens of every common shape: 16:9, 16:10, 5:4, 4:3, 21:9 and odd laptop sizes.
constexpr Size kScreens[] = {{1920, 1080}, {1366, 768}, {2560, 1440}, {3840, 2160}, {1280, 800},
                             {1280, 1024}, {1024, 768}, {2560, 1080}, {3440, 1440}, {1600, 900}};
constexpr Size kModes[] = {{640, 350}, {640, 200}, {720, 348}, {640, 480}};

TEST(FullScreenGeometryTest, PictureIsTheLargestCentredFourToThreeOnEveryScreen) {
  for (Size screen : kScreens) {
    for (Size mode : kModes) {
      const WindowGeometry g(screen.w, screen.h, mode.w, mode.h);
      const Rect& r = g.draw_rect();
      const std::string where = std::to_string(mode.w) + "x" + std::to_string(mode.h) + " on " +
                                std::to_string(screen.w) + "x" + std::to_string(screen.h);
      EXPECT_LE(std::abs(r.w * 3 - r.h * 4), 4) << where;
      // It fills the limiting side and leaves equal bars (within a pixel) on the other.
      EXPECT_TRUE(r.w == screen.w || r.h == screen.h) << where;
      EXPECT_LE(std::abs(r.x - (screen.w - r.x - r.w)), 1) << where;
      EXPECT_LE(std::abs(r.y - (screen.h - r.y - r.h)), 1) << where;
      // The screen's corners hold the picture's corners; the bars clamp to the nearest edge.
      EXPECT_EQ(g.WindowToScreen(0, 0), (Point{0, 0})) << where;
      EXPECT_EQ(g.WindowToScreen(screen.w - 1, screen.h - 1), (Point{mode.w - 1, mode.h - 1}))
          << where;
      EXPECT_EQ(g.WindowToScreen(r.x + r.w / 2, screen.h - 1).y, mode.h - 1) << where;
    }
  }
}

TEST(FullScreenGeometryTest, EveryScreenPixelMapsToTheScreenAndBack) {
  for (Size screen : kScreens) {
    for (Size mode : kModes) {
      const WindowGeometry g(screen.w, screen.h, mode.w, mode.h);
      int failures = 0;
      for (int y = 0; y < mode.h && failures < 3; ++y) {
        for (int x = 0; x < mode.w && failures < 3; ++x) {
          const Point w = g.ScreenToWindow(x, y);
          if (!(g.WindowToScreen(w.x, w.y) == Point{x, y})) {
            ADD_FAILURE() << "pixel (" << x << "," << y << ") of " << mode.w << "x" << mode.h
                          << " on " << screen.w << "x" << screen.h << " comes back as ("
                          << g.WindowToScreen(w.x, w.y).x << "," << g.WindowToScreen(w.x, w.y).y
                          << ")";
            ++failures;
          }
        }
      }
    }
  }
}

// The sharp picture's whole-multiple step: the largest per axis that the draw rectangle holds, so
// the interpolation after it only ever enlarges (never shrinks, which would drop rows).
TEST(FullScreenGeometryTest, IntegerScaleIsTheLargestWholeMultipleThePictureHolds) {
  struct Case {
    Size window;
    Size mode;
    Point scale;
  };
  const Case cases[] = {
      {{921, 690}, {640, 350}, {1, 1}},    // 1.44 x 1.97
      {{1280, 960}, {640, 350}, {2, 2}},   // 2 x 2.74
      {{1366, 768}, {640, 350}, {1, 2}},   // the picture is 1024 x 768 between bars
      {{1920, 1080}, {640, 200}, {2, 5}},  // 1440 x 1080
      {{3840, 2160}, {720, 348}, {4, 6}}, {{1280, 960}, {640, 480}, {2, 2}},  // exactly twice
      {{300, 200}, {640, 350}, {1, 1}},  // smaller than the screen: never 0
  };
  for (const Case& c : cases) {
    const WindowGeometry g(c.window.w, c.window.h, c.mode.w, c.mode.h);
    EXPECT_EQ(g.IntegerScale(), c.scale)
        << c.mode.w << "x" << c.mode.h << " in " << c.window.w << "x" << c.window.h;
  }
}

// A window display on the dummy video driver, its SDL window found by id.
class FullScreenWindowTest : public window_test::DummyWindowFixture {
 protected:
  void SetUp() override { Open("full screen test", FrameBuffer(640, 350, false)); }

  Size WindowSize() const {
    Size s;
    SDL_GetWindowSize(window_, &s.w, &s.h);
    return s;
  }
  bool FullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }
  bool Pump() { return display_->PumpEvents(mouse_, keyboard_); }
  // Clicks the window pixel that shows a screen pixel at the window's present size; answers
  // where the mouse driver recorded the press.
  Point ClickScreenPixel(int x, int y) {
    const Size size = WindowSize();
    const Point at = WindowGeometry(size.w, size.h, 640, 350).ScreenToWindow(x, y);
    PushButton(at, SDL_BUTTON_LEFT, true);
    PushButton(at, SDL_BUTTON_LEFT, false);
    EXPECT_TRUE(Pump());
    MouseRegisters press{5, 0, 0, 0};
    mouse_.Interrupt(press);
    EXPECT_EQ(press.bx, 1) << "one press of the left button";
    return {press.cx, press.dx};
  }
};

TEST_F(FullScreenWindowTest, AltEnterSwitchesFullScreenAndBackWithoutReachingTheProgram) {
  const Size windowed = WindowSize();
  ASSERT_FALSE(FullScreen());

  PushKey(SDLK_RETURN, KMOD_LALT);
  ASSERT_TRUE(Pump());
  EXPECT_TRUE(FullScreen());
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  EXPECT_EQ(WindowSize().w, desktop.w);
  EXPECT_EQ(WindowSize().h, desktop.h);

  // A held key's repeats do not flip it back and forth; Alt with the keypad's Enter is the same.
  PushKey(SDLK_RETURN, KMOD_LALT, 1);
  ASSERT_TRUE(Pump());
  EXPECT_TRUE(FullScreen());
  PushKey(SDLK_KP_ENTER, KMOD_RALT);
  ASSERT_TRUE(Pump());
  EXPECT_FALSE(FullScreen());
  EXPECT_EQ(WindowSize().w, windowed.w);
  EXPECT_EQ(WindowSize().h, windowed.h);
  EXPECT_FALSE(keyboard_.Available()) << "Alt+Enter is the window's, not the program's";

  // Enter alone, and with Ctrl as well as Alt, are keys of the program and leave the window be.
  PushKey(SDLK_RETURN, KMOD_NONE);
  PushKey(SDLK_RETURN, KMOD_LALT | KMOD_LCTRL);
  ASSERT_TRUE(Pump());
  EXPECT_FALSE(FullScreen());
  KeyStroke key;
  ASSERT_TRUE(keyboard_.Take(key));
  EXPECT_EQ(key.character, 13);
  ASSERT_TRUE(keyboard_.Take(key));
  EXPECT_EQ(key.character, 13);
}

TEST_F(FullScreenWindowTest, PointerAndKeysBehaveTheSameInFullScreen) {
  const Point corners[] = {{0, 0}, {639, 349}, {320, 175}, {17, 340}, {600, 3}};
  for (bool full : {false, true}) {
    if (full != FullScreen()) {
      PushKey(SDLK_RETURN, KMOD_LALT);
      ASSERT_TRUE(Pump());
    }
    ASSERT_EQ(FullScreen(), full);
    for (Point p : corners) {
      EXPECT_EQ(ClickScreenPixel(p.x, p.y), p) << (full ? "full screen" : "window");
    }
    PushKey(SDLK_ESCAPE, KMOD_NONE);
    PushKey(SDLK_F1, KMOD_NONE);
    ASSERT_TRUE(Pump());
    KeyStroke key;
    ASSERT_TRUE(keyboard_.Take(key));
    EXPECT_EQ(key.character, 27);
    ASSERT_TRUE(keyboard_.Take(key));
    EXPECT_EQ(key.scan, 59);
  }
  // A new display mode in full screen keeps the screen's size; the mapping follows the mode.
  display_->ModeChanged(FrameBuffer(720, 348, true));
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  EXPECT_EQ(WindowSize().w, desktop.w);
  mouse_.SetScreen(720, 348);
  const Size size = WindowSize();
  const Point corner = WindowGeometry(size.w, size.h, 720, 348).ScreenToWindow(719, 347);
  PushButton(corner, SDL_BUTTON_LEFT, true);
  ASSERT_TRUE(Pump());
  EXPECT_EQ(mouse_.x(), 719);
  EXPECT_EQ(mouse_.y(), 347);
}

TEST_F(FullScreenWindowTest, TitleIsTheOneSet) {
  EXPECT_STREQ(SDL_GetWindowTitle(window_), "full screen test");
  display_->SetTitle("Quaverlinthorp - Ann");
  EXPECT_STREQ(SDL_GetWindowTitle(window_), "Quaverlinthorp - Ann");
}

// The machine's service: a title set before the window exists is the one it opens with.
TEST(WindowTitleTest, TitleSetBeforeTheWindowOpensIsItsFirstTitle) {
  std::optional<std::string> saved;
  if (const char* old = std::getenv("SDL_VIDEODRIVER")) saved = old;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  {
    MachineConfig config = MachineConfig::TestMachine();
    config.display = DisplayMode::Window;
    MachineScope scope(config);
    SetWindowTitle("Quaverlinthorp");
    scope.machine().ModeOpened(640, 350, false);
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 1000 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Quaverlinthorp");
    SetWindowTitle("Quaverlinthorp: Bea");
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Quaverlinthorp: Bea");
  }
  if (saved) {
    setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
}  // namespace pc
