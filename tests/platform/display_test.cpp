// The host side of the screen: window geometry (4:3 letterboxing, mapping both ways), PNG
// snapshots, the headless display's wait, and the window display's event translation (SDL's
// dummy video driver stands in for a desktop).
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/window_geometry.h"
#include "tests/platform/dummy_window_fixture.h"

namespace pc {

// Readable failure messages for the geometry types.
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in namespace pc beside
// the type; in the unnamed namespace below it would not be found.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << "," << r.y << " " << r.w << "x" << r.h << "}";
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The fraction is a pixel's width over its height when the mode fills a 4:3 picture: 4 * height /
// (3 * width). For 640 x 350 that is 1400/1920, reduced to 35/48; only 640 x 480 has square
// pixels.
TEST(WindowGeometryTest, PixelAspectIsTheReducedFraction) {
  EXPECT_EQ(PixelAspect(640, 350), (Fraction{35, 48}));
  EXPECT_EQ(PixelAspect(640, 200), (Fraction{5, 12}));
  EXPECT_EQ(PixelAspect(720, 348), (Fraction{29, 45}));
  EXPECT_EQ(PixelAspect(640, 480), (Fraction{1, 1}));
}

TEST(WindowGeometryTest, ComfortableSizeIsTwiceTheWidthAtFourToThreeWithinTheDesktop) {
  struct Case {
    int mode_w, mode_h, max_w, max_h;
    Point want;
  };
  // Without a limit 640 becomes 1280 wide and 960 high, whatever the mode's own height. When a
  // limit bites, the other side follows at 4:3 and is rounded down: 691 high allows 921.33 wide,
  // hence 921.
  const Case cases[] = {
      {640, 350, 1440, 1080, {1280, 960}},  {640, 200, 1440, 1080, {1280, 960}},
      {720, 348, 1440, 1080, {1440, 1080}}, {640, 350, 1000, 1000, {1000, 750}},  // width-limited
      {640, 350, 2000, 600, {800, 600}},                                          // height-limited
      {720, 348, 1228, 691, {921, 691}},  // a small desktop, odd limits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComfortableWindowSize(c.mode_w, c.mode_h, c.max_w, c.max_h), c.want)
        << c.mode_w << "x" << c.mode_h << " within " << c.max_w << "x" << c.max_h;
  }
}

TEST(WindowGeometryTest, DrawRectangleIsCentredFourToThree) {
  struct Case {
    int window_w, window_h, mode_w, mode_h;
    Rect want;
  };
  // Spare space is halved with the odd pixel going to the far side: 1003 wide leaves 3 columns
  // beside 1000, so x is 1. A 641 x 481 window gives 641 * 3 / 4 = 480.75, cut to 480, and the one
  // spare row stays below the picture.
  const Case cases[] = {
      {1280, 960, 640, 350, {0, 0, 1280, 960}},
      {1920, 1080, 640, 200, {240, 0, 1440, 1080}},  // bars left and right
      {1280, 960, 720, 348, {0, 0, 1280, 960}},
      {1000, 1000, 640, 350, {0, 125, 1000, 750}},  // bars top and bottom
      {641, 481, 640, 350, {0, 0, 641, 480}},
      {1001, 750, 640, 350, {0, 0, 1001, 750}},  // within a pixel of 4:3
      {1003, 750, 720, 348, {1, 0, 1000, 750}},
      {1, 1, 640, 350, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowGeometry(c.window_w, c.window_h, c.mode_w, c.mode_h).draw_rect(), c.want)
        << c.mode_w << "x" << c.mode_h << " in " << c.window_w << "x" << c.window_h;
  }
}

TEST(WindowGeometryTest, WindowToScreenScalesAndClampsAtEveryEdge) {
  struct Case {
    int window_w, window_h, mode_w, mode_h;
    Point window, want;
  };
  // Positions are scaled within the picture and rounded down: 641 * 640 / 1280 = 320.5 gives 320,
  // and 481 * 350 / 960 gives 175. In the 1920 x 1080 window the picture starts at x 240, so x 100
  // clamps to column 0 while y 500 still scales to 92.
  const Case cases[] = {
      {1280, 960, 640, 350, {0, 0}, {0, 0}},
      {1280, 960, 640, 350, {1279, 959}, {639, 349}},
      {1280, 960, 640, 350, {641, 481}, {320, 175}},
      {1280, 960, 640, 350, {-50, -50}, {0, 0}},
      {1280, 960, 640, 350, {5000, 5000}, {639, 349}},
      {1280, 960, 640, 350, {5000, -7}, {639, 0}},
      {1280, 960, 640, 350, {-7, 5000}, {0, 349}},
      // Letterboxed: the black bars map to the nearest column.
      {1920, 1080, 640, 200, {100, 500}, {0, 92}},
      {1920, 1080, 640, 200, {240, 0}, {0, 0}},
      {1920, 1080, 640, 200, {1679, 1079}, {639, 199}},
      {1920, 1080, 640, 200, {1900, 1079}, {639, 199}},
      {1920, 1080, 640, 200, {960, 540}, {320, 100}},
      {1280, 960, 720, 348, {1279, 959}, {719, 347}},
      {1280, 960, 720, 348, {640, 480}, {360, 174}},
      {1000, 1000, 640, 350, {500, 124}, {320, 0}},    // above the picture
      {1000, 1000, 640, 350, {500, 875}, {320, 349}},  // below it
  };
  for (const Case& c : cases) {
    WindowGeometry g(c.window_w, c.window_h, c.mode_w, c.mode_h);
    EXPECT_EQ(g.WindowToScreen(c.window.x, c.window.y), c.want)
        << "(" << c.window.x << "," << c.window.y << ") of " << c.mode_w << "x" << c.mode_h
        << " in " << c.window_w << "x" << c.window_h;
  }
}

TEST(WindowGeometryTest, ScreenToWindowAndBackIsTheSamePixel) {
  struct Case {
    int window_w, window_h, mode_w, mode_h;
  };
  // The picture must have at least as many pixels each way as the mode, or two screen pixels would
  // share a window pixel and could not both come back. 640 x 480 is the tightest case, with one
  // window column per screen column; the odd sizes bring in uneven rounding.
  const Case cases[] = {
      {1280, 960, 640, 350}, {1920, 1080, 640, 200}, {1441, 1083, 720, 348},
      {640, 480, 640, 350},  {1279, 959, 640, 350},  {3840, 2160, 720, 348},
  };
  for (const Case& c : cases) {
    WindowGeometry g(c.window_w, c.window_h, c.mode_w, c.mode_h);
    const Rect& r = g.draw_rect();
    // Reporting stops after five bad pixels per case, so that one wrong formula does not print a
    // message for each pixel of the screen. The next case still runs.
    int failures = 0;
    for (int y = 0; y < c.mode_h && failures < 5; ++y) {
      for (int x = 0; x < c.mode_w && failures < 5; ++x) {
        Point w = g.ScreenToWindow(x, y);
        // The round trip alone is not enough: WindowToScreen clamps, so a point in the black bars
        // could still map back to the right edge pixel. The right and bottom limits are exclusive.
        bool inside = w.x >= r.x && w.x < r.x + r.w && w.y >= r.y && w.y < r.y + r.h;
        if (!inside || !(g.WindowToScreen(w.x, w.y) == Point{x, y})) {
          ADD_FAILURE() << "pixel (" << x << "," << y << ") of " << c.mode_w << "x" << c.mode_h
                        << " in " << c.window_w << "x" << c.window_h << " goes to (" << w.x << ","
                        << w.y << ")";
          ++failures;
        }
      }
    }
  }
}

// A frame with every colour once per row, shifted by the row.
FrameBuffer ColourFrame(int width, int height, bool monochrome) {
  FrameBuffer frame(width, height, monochrome);
  // Monochrome frames hold only the values 0 and 1. The shift by row makes neighbouring rows
  // differ, so mixed-up rows show: (15, 2) in a colour frame is 17 % 16 = 1, while (15, 1) is 0.
  int colours = monochrome ? 2 : 16;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) frame.Set(x, y, uint8_t((x + y) % colours));
  return frame;
}

// Three bytes per pixel, red first, with the rows packed without padding: pixel (x, y) starts at
// (y * width + x) * 3.
struct Rgb {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

// Answers nullopt when the file cannot be opened or decoded, so the caller must check before using
// the picture.
std::optional<Rgb> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // The format has to be set after the header is read and before the buffer is sized, because
  // PNG_IMAGE_SIZE works from it. A 37 x 5 picture needs 37 * 5 * 3 = 555 bytes, and libpng
  // converts to this format whatever the file stores.
  image.format = PNG_FORMAT_RGB;
  Rgb out{int(image.width), int(image.height), std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) return std::nullopt;
  return out;
}

class PngTest : public ::testing::Test {
 protected:
  PngTest() {
    dir = fs::temp_directory_path() /
          ("qlt_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an interrupted run would upset the checks for files that must not exist and the
    // count of directory entries.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~PngTest() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(PngTest, WritesTheFrameAtItsOwnSizeInTheDisplayedColours) {
  for (bool monochrome : {false, true}) {
    // A row of 37 pixels is 111 bytes, not a multiple of four, so a writer that padded its rows
    // would shift the colours. Both passes use the same path, so the second also has to replace an
    // existing file.
    FrameBuffer frame = ColourFrame(37, 5, monochrome);
    std::string path = (dir / "snap.png").string();
    ASSERT_TRUE(WritePng(frame, path));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    std::optional<Rgb> png = ReadPng(path);
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->width, 37);
    ASSERT_EQ(png->height, 5);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 37; ++x) {
        uint32_t want = ColourToRgb(frame.Get(x, y), monochrome);
        const uint8_t* p = &png->bytes[(size_t(y) * 37 + x) * 3];
        // Packs the three bytes as 0xRRGGBB to match the value ColourToRgb answers.
        uint32_t got = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        ASSERT_EQ(got, want) << "pixel (" << x << "," << y << ") mono " << monochrome;
      }
    }
  }
}

TEST_F(PngTest, FailureLeavesNoFile) {
  FrameBuffer frame = ColourFrame(8, 8, false);
  // A directory that does not exist.
  EXPECT_FALSE(WritePng(frame, (dir / "missing" / "snap.png").string()));
  // A target that is a directory: the encoded file cannot take its place.
  fs::create_directory(dir / "taken");
  EXPECT_FALSE(WritePng(frame, (dir / "taken").string()));
  EXPECT_FALSE(fs::exists(dir / "taken.tmp"));
  // Nothing to write.
  EXPECT_FALSE(WritePng(FrameBuffer(), (dir / "empty.png").string()));
  EXPECT_FALSE(fs::exists(dir / "empty.png"));
  // Counting the entries catches a leftover under any name, and also a "missing" directory created
  // on the way; the iterator does not descend, so "taken" counts as one.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
      << "only the directory made by the test remains";
}

// Waits with a long timeout while another thread wakes the display; answers the time waited.
std::chrono::milliseconds WaitWokenByThread(Display& display) {
  auto start = Clock::now();
  std::thread waker([&display] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    display.Wake();
  });
  // The timeout is far above the 10 seconds the callers allow, so a lost wake ends as a failed
  // expectation and not as an endless wait.
  display.WaitForEvent(30000);
  // The thread uses display by reference and must finish before this function returns; destroying
  // a std::thread that was not joined would also terminate the program.
  waker.join();
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST(HeadlessDisplayTest, WakeEndsTheWaitAndIsNotLost) {
  std::unique_ptr<Display> display = MakeHeadlessDisplay();
  MouseDriver mouse(true);
  Keyboard keyboard;
  EXPECT_TRUE(display->PumpEvents(mouse, keyboard));

  // A wake that comes before the wait still ends it.
  display->Wake();
  // The clock starts after the wake, so the time measured is that of the wait alone. If the wake
  // were forgotten, this wait would last the full 30 seconds.
  auto start = Clock::now();
  display->WaitForEvent(30000);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));

  EXPECT_LT(WaitWokenByThread(*display), std::chrono::seconds(10));

  // Without a wake the wait lasts its timeout.
  start = Clock::now();
  display->WaitForEvent(30);
  // This also shows that the earlier waits used up their wakes, since one left pending would end
  // this wait at once. The 5 milliseconds below the timeout leave room for clock granularity.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(25));
}

// The window display on SDL's dummy video driver: events are pushed into SDL's queue as a desktop
// would deliver them.
class WindowDisplayTest : public window_test::DummyWindowFixture {
 protected:
  // The 640 x 350 here is repeated in WindowPointOf and must stay the same there, or the pushed
  // positions would belong to another mode.
  void SetUp() override {
    Open("display test", ColourFrame(640, 350, false));
    if (window_ != nullptr) SDL_GetWindowSize(window_, &window_w_, &window_h_);
  }

  // Uses the size the window really got, so the tests can name screen pixels without depending on
  // how large the window opened.
  Point WindowPointOf(int x, int y) const {
    return WindowGeometry(window_w_, window_h_, 640, 350).ScreenToWindow(x, y);
  }
  void PushMotion(Point window) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window_);
    e.motion.x = window.x;
    e.motion.y = window.y;
    SDL_PushEvent(&e);
  }
  // SDL_strlcpy cuts text that does not fit the event's fixed array, so longer input would have to
  // be pushed in several events.
  void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_);
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
  }
  // The four registers are ax, bx, cx and dx, with the function number in ax. Interrupt writes its
  // answers over them, which is why the changed copy is returned.
  MouseRegisters Call(uint16_t function, uint16_t bx = 0) {
    MouseRegisters regs{function, bx, 0, 0};
    mouse_.Interrupt(regs);
    return regs;
  }

  int window_w_ = 0;
  int window_h_ = 0;
};

TEST_F(WindowDisplayTest, WindowOpensFourToThreeAndHidesTheHostCursor) {
  // One pixel of height weighs 4 in this difference, so the limit allows rounding by less than a
  // pixel: 921 x 691 gives 2763 - 2764 = -1.
  EXPECT_LT(std::abs(window_w_ * 3 - window_h_ * 4), 4) << window_w_ << "x" << window_h_;
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE);
}

TEST_F(WindowDisplayTest, MouseEventsArriveAsScreenPixels) {
  PushMotion(WindowPointOf(100, 50));
  ASSERT_TRUE(display_->PumpEvents(mouse_, keyboard_));
  EXPECT_EQ(mouse_.x(), 100);
  EXPECT_EQ(mouse_.y(), 50);

  // A click elsewhere without a motion before it is recorded where it happened.
  PushButton(WindowPointOf(200, 300), SDL_BUTTON_LEFT, true);
  // The release happens somewhere else on purpose: the query below must still report where the
  // button went down, (200, 300).
  PushButton(WindowPointOf(210, 310), SDL_BUTTON_LEFT, false);
  PushButton(WindowPointOf(5, 6), SDL_BUTTON_RIGHT, true);
  PushButton(WindowPointOf(5, 6), SDL_BUTTON_MIDDLE, true);
  ASSERT_TRUE(display_->PumpEvents(mouse_, keyboard_));
  // Function 5 takes the button in bx and answers the buttons held in ax, the presses in bx and
  // the position of the last press in cx and dx. The left button is up again and the right one
  // gives 2; the middle button is held too but adds nothing.
  MouseRegisters left = Call(5, 0);
  EXPECT_EQ(left.ax, 2) << "the right button is still held";
  EXPECT_EQ(left.bx, 1);
  EXPECT_EQ(left.cx, 200);
  EXPECT_EQ(left.dx, 300);
  MouseRegisters right = Call(5, 1);
  EXPECT_EQ(right.bx, 1);
  EXPECT_EQ(right.cx, 5);
  EXPECT_EQ(right.dx, 6);

  // Outside the window the position clamps to the screen's edge.
  PushMotion({window_w_ + 40, -40});
  ASSERT_TRUE(display_->PumpEvents(mouse_, keyboard_));
  EXPECT_EQ(mouse_.x(), 639);
  EXPECT_EQ(mouse_.y(), 0);
}

TEST_F(WindowDisplayTest, KeysArriveAsBiosCodes) {
  PushText("a\xC3\xA9\xE2\x82\xAC");  // a, e acute, euro sign (not in the PC's set)
  PushKey(SDLK_RETURN);
  PushKey(SDLK_ESCAPE);
  PushKey(SDLK_BACKSPACE);
  PushKey(SDLK_TAB);
  PushKey(SDLK_F1);
  PushKey(SDLK_F10);
  PushKey(SDLK_LEFT);
  PushKey(SDLK_DELETE);
  PushKey(SDLK_KP_7);            // keypad without Num Lock: Home
  PushKey(SDLK_KP_7, KMOD_NUM);  // with it the digit comes as text, not as a key
  PushKey(SDLK_a);               // a letter key alone types text only
  PushKey(SDLK_c, KMOD_LCTRL);   // Ctrl+C: control code 3
  ASSERT_TRUE(display_->PumpEvents(mouse_, keyboard_));

  // The keys are expected in the order they were pushed. Typed text carries scan code 0, keys
  // without a character carry character 0 (F1 is 0/59), and the e acute becomes 0x82 of the PC's
  // character set.
  const KeyStroke want[] = {{'a', 0}, {0x82, 0}, {13, 28}, {27, 1}, {8, 14}, {9, 15},
                            {0, 59},  {0, 68},   {0, 75},  {0, 83}, {0, 71}, {3, 0}};
  for (const KeyStroke& w : want) {
    KeyStroke key;
    // Must stop the test here, because without a stroke the comparisons below would only look at
    // an empty key.
    ASSERT_TRUE(keyboard_.Take(key)) << "missing key " << int(w.character) << "/" << int(w.scan);
    EXPECT_EQ(key.character, w.character);
    EXPECT_EQ(key.scan, w.scan);
  }
  // Catches extra strokes: the euro sign, the keypad 7 with Num Lock and the plain letter key must
  // each have added nothing.
  EXPECT_FALSE(keyboard_.Available());
}

TEST_F(WindowDisplayTest, WakeEndsTheWaitAndClosingTheWindowEndsThePump) {
  EXPECT_LT(WaitWokenByThread(*display_), std::chrono::seconds(10));
  ASSERT_TRUE(display_->PumpEvents(mouse_, keyboard_)) << "a wake is not a close";

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(display_->PumpEvents(mouse_, keyboard_));
  // No second quit event is pushed, so the display itself has to remember that it was closed.
  EXPECT_FALSE(display_->PumpEvents(mouse_, keyboard_)) << "a closed window stays closed";
}

}  // namespace
}  // namespace pc
