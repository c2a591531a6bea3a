// The graphics library of the virtual PC: detection, the display modes and the drawing operations,
// all drawn into the current machine's frame buffer with clipping at the screen's edges.
#include "platform/graphics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/font8x8.h"
#include "platform/machine.h"

namespace gfx {

namespace {

enum class FillKind { Solid, Pattern };

// The library's own state, reset by InitGraph. The mode's size outlives CloseGraph: GetMaxX and
// GetMaxY keep answering it (640x350 before the first InitGraph).
struct LibraryState {
  bool open = false;
  const pc::Machine* machine = nullptr;  // the machine whose screen was opened
  int width = 640;
  int height = 350;
  bool monochrome = false;
  int colour = 15;
  LineStyle line_style = LineStyle::Solid;
  FillKind fill_kind = FillKind::Solid;
  int fill_colour = 15;
  uint8_t fill_pattern[8] = {};
};

LibraryState g_state;

constexpr uint16_t kDottedMask = 0xCCCC;
constexpr int kGlyphSize = 8;

// The screen to draw on, or null while the library is closed. A machine started after the mode
// was opened (a new program run or test) has a screen of its own that was never opened.
pc::FrameBuffer* Screen() {
  if (!g_state.open || !pc::Machine::HasCurrent()) return nullptr;
  pc::Machine& machine = pc::Machine::Current();
  if (&machine != g_state.machine) return nullptr;
  pc::FrameBuffer& screen = machine.screen();
  if (screen.width() != g_state.width || screen.height() != g_state.height) return nullptr;
  return &screen;
}

// A colour number as the mode stores it: one bit in the monochrome modes, four bits otherwise.
uint8_t Stored(int colour) {
  return g_state.monochrome ? uint8_t(colour != 0) : uint8_t(colour & 0x0F);
}

// The fill style's colour at a screen pixel; patterns are aligned to the screen, not the shape.
uint8_t FillAt(int x, int y) {
  if (g_state.fill_kind == FillKind::Solid) return Stored(g_state.fill_colour);
  const bool set = (g_state.fill_pattern[y & 7] >> (7 - (x & 7))) & 1;
  return set ? Stored(g_state.fill_colour) : 0;
}

// Fills the pixels x_from..x_to of row y (inclusive, any order) in the fill style, clipped.
void FillSpan(pc::FrameBuffer& screen, int64_t x_from, int64_t x_to, int64_t y) {
  if (y < 0 || y >= screen.height()) return;
  if (x_from > x_to) std::swap(x_from, x_to);
  const int first = int(std::max<int64_t>(x_from, 0));
  const int last = int(std::min<int64_t>(x_to, screen.width() - 1));
  for (int x = first; x <= last; ++x) screen.Set(x, int(y), FillAt(x, int(y)));
}

// k * minor / major rounded half up, for 0 <= k, minor <= major, major > 0. Coordinates far
// apart make the product exceed 64 bits, so it is taken in 128.
__extension__ typedef __int128 Wide;
int64_t RoundedRatio(int64_t k, int64_t minor, int64_t major) {
  return int64_t((2 * Wide(k) * minor + major) / (2 * Wide(major)));
}

// Bresenham's line with both end points. Pixel k (counted from the first end point) lies k steps
// along the major axis, with the minor offset k*minor/major rounded half up, which is the pixel
// the incremental algorithm picks. Only the steps whose major coordinate is on the screen are
// visited, so lines far off the screen cost nothing.
void DrawLine(pc::FrameBuffer& screen, int x1, int y1, int x2, int y2) {
  const uint8_t colour = Stored(g_state.colour);
  const bool dotted = g_state.line_style == LineStyle::Dotted;
  const int64_t dx = int64_t(x2) - x1;
  const int64_t dy = int64_t(y2) - y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t major = x_major ? std::llabs(dx) : std::llabs(dy);
  const int64_t minor = x_major ? std::llabs(dy) : std::llabs(dx);
  const int64_t major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int64_t minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int64_t major_start = x_major ? x1 : y1;
  const int64_t minor_start = x_major ? y1 : x1;
  const int64_t major_limit = (x_major ? screen.width() : screen.height()) - 1;

  // Steps k with 0 <= major_start + major_step * k <= major_limit.
  int64_t k_first = 0;
  int64_t k_last = major;
  if (major_step > 0) {
    k_first = std::max(k_first, -major_start);
    k_last = std::min(k_last, major_limit - major_start);
  } else {
    k_first = std::max(k_first, major_start - major_limit);
    k_last = std::min(k_last, major_start);
  }
  for (int64_t k = k_first; k <= k_last; ++k) {
    if (dotted && !((kDottedMask >> (15 - k % 16)) & 1)) continue;
    const int64_t offset = major == 0 ? 0 : RoundedRatio(k, minor, major);
    const int64_t along = major_start + major_step * k;
    const int64_t across = minor_start + minor_step * offset;
    const int64_t x = x_major ? along : across;
    const int64_t y = x_major ? across : along;
    if (x >= 0 && y >= 0 && x < screen.width() && y < screen.height()) {
      screen.Set(int(x), int(y), colour);
    }
  }
}

// Largest h >= 0 with h*h <= value (value >= 0).
int64_t IntSqrt(int64_t value) {
  int64_t root = int64_t(std::sqrt(double(value)));
  while (root > 0 && root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

}  // namespace

void DetectGraph(int& driver, int& mode) {
  driver = kNotDetected;
  mode = 0;
  if (!pc::Machine::HasCurrent()) return;
  switch (pc::Machine::Current().config().video) {
    case pc::VideoCard::Vga:
      driver = kVga;
      mode = kVgaHi;
      break;
    case pc::VideoCard::Ega:
      driver = kEga;
      mode = kEgaHi;
      break;
    case pc::VideoCard::EgaMono:
      driver = kEgaMono;
      mode = kEgaMonoHi;
      break;
    case pc::VideoCard::Mcga:
      driver = kMcga;
      mode = kMcgaHi;
      break;
    case pc::VideoCard::Cga:
      driver = kCga;
      mode = kCgaHi;
      break;
    case pc::VideoCard::Att:
      driver = kAtt400;
      mode = kAtt400Hi;
      break;
    case pc::VideoCard::Hercules:
      driver = kHercules;
      mode = kHercMonoHi;
      break;
    case pc::VideoCard::Ega64k:
      driver = kEga64;
      mode = kEga64Hi;
      break;
    case pc::VideoCard::None: break;
  }
}

void InitGraph(int driver, int mode) {
  int width = 640;
  int height = 350;
  bool monochrome = false;
  if ((driver == kCga && mode == kCgaHi) || driver == kAtt400) {
    height = 200;
    monochrome = true;
  } else if (driver == kEgaMono) {
    monochrome = true;
  } else if (driver == kHercules) {
    width = 720;
    height = 348;
    monochrome = true;
  }
  pc::Machine& machine = pc::Machine::Current();
  g_state = LibraryState{};
  g_state.open = true;
  g_state.machine = &machine;
  g_state.width = width;
  g_state.height = height;
  g_state.monochrome = monochrome;
  // Like the old drivers: draw and fill in the mode's highest colour.
  g_state.colour = monochrome ? 1 : 15;
  g_state.fill_colour = g_state.colour;
  machine.screen() = pc::FrameBuffer(width, height, monochrome);
  machine.screen().Touch();
  machine.ModeOpened(width, height, monochrome);
}

void CloseGraph() { g_state.open = false; }

bool IsOpen() { return Screen() != nullptr; }

int GetMaxX() { return g_state.width - 1; }
int GetMaxY() { return g_state.height - 1; }

void SetColor(int colour) {
  if (IsOpen()) g_state.colour = colour;
}

int GetColor() { return g_state.colour; }

void SetLineStyle(LineStyle style) {
  if (IsOpen()) g_state.line_style = style;
}

void SetFillSolid(int colour) {
  if (!IsOpen()) return;
  g_state.fill_kind = FillKind::Solid;
  g_state.fill_colour = colour;
}

void SetFillPattern(const uint8_t pattern[8], int colour) {
  if (!IsOpen() || pattern == nullptr) return;
  g_state.fill_kind = FillKind::Pattern;
  std::memcpy(g_state.fill_pattern, pattern, sizeof g_state.fill_pattern);
  g_state.fill_colour = colour;
}

void Bar(int left, int top, int right, int bottom) {
  pc::FrameBuffer* screen = Screen();
  if (screen == nullptr) return;
  const int y_first = std::max(std::min(top, bottom), 0);
  const int y_last = std::min(std::max(top, bottom), screen->height() - 1);
  for (int y = y_first; y <= y_last; ++y) FillSpan(*screen, left, right, y);
}

void Line(int x1, int y1, int x2, int y2) {
  pc::FrameBuffer* screen = Screen();
  if (screen == nullptr) return;
  DrawLine(*screen, x1, y1, x2, y2);
}

void Rectangle(int left, int top, int right, int bottom) {
  pc::FrameBuffer* screen = Screen();
  if (screen == nullptr) return;
  DrawLine(*screen, left, top, right, top);
  DrawLine(*screen, right, top, right, bottom);
  DrawLine(*screen, right, bottom, left, bottom);
  DrawLine(*screen, left, bottom, left, top);
}

// The interior by the even-odd rule, sampled at the pixels' centres, which are the integer
// points the vertices name: on each row, the pixels from the 1st crossing of the row with the
// polygon's edges up to the 2nd, from the 3rd up to the 4th, and so on. The outline drawn
// afterwards covers the boundary, so interior and outline meet without gaps.
void FillPoly(int n, const int* points) {
  pc::FrameBuffer* screen = Screen();
  if (screen == nullptr || points == nullptr || n <= 0) return;
  int y_min = INT_MAX;
  int y_max = INT_MIN;
  for (int i = 0; i < n; ++i) {
    y_min = std::min(y_min, points[2 * i + 1]);
    y_max = std::max(y_max, points[2 * i + 1]);
  }
  y_min = std::max(y_min, 0);
  y_max = std::min(y_max, screen->height() - 1);
  std::vector<double> crossings;
  for (int y = y_min; y <= y_max; ++y) {
    crossings.clear();
    for (int i = 0; i < n; ++i) {
      const double ax = points[2 * i];
      const double ay = points[2 * i + 1];
      const double bx = points[2 * ((i + 1) % n)];
      const double by = points[2 * ((i + 1) % n) + 1];
      // Half-open in y, so a vertex shared by two edges counts once and level edges never.
      if ((ay <= y) == (by <= y)) continue;
      crossings.push_back(ax + (y - ay) * (bx - ax) / (by - ay));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixel x is inside when from <= x < to.
      const double from = std::ceil(crossings[i]);
      const double to = std::ceil(crossings[i + 1]) - 1;
      if (to >= from) FillSpan(*screen, int64_t(from), int64_t(to), y);
    }
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    DrawLine(*screen, points[2 * i], points[2 * i + 1], points[2 * j], points[2 * j + 1]);
  }
}

// The disc is the pixels with dx*dx + dy*dy <= r*r + r: the disc of radius r + 1/2 measured
// between pixel centres, round without single-pixel spikes at the four extremes. Its outline is
// the disc's pixels with a neighbour (left, right, above or below) outside it.
void FillCircle(int x, int y, int radius) {
  pc::FrameBuffer* screen = Screen();
  if (screen == nullptr) return;
  const uint8_t colour = Stored(g_state.colour);
  if (radius <= 0) {
    screen->Set(x, y, colour);
    return;
  }
  const int64_t r = radius;
  const int64_t limit = r * r + r;
  // Half-width of the disc's row dy, or -1 outside the disc.
  auto half_width = [&](int64_t dy) -> int64_t {
    if (dy < -r || dy > r) return -1;
    return IntSqrt(limit - dy * dy);
  };
  const int64_t dy_first = std::max(-r, -int64_t(y));
  const int64_t dy_last = std::min(r, int64_t(screen->height()) - 1 - y);
  for (int64_t dy = dy_first; dy <= dy_last; ++dy) {
    const int64_t row = y + dy;
    const int64_t half = half_width(dy);
    FillSpan(*screen, x - half, x + half, row);
    // Outline: the row's ends, and the stretch that overhangs the narrower neighbouring row.
    const int64_t inner = std::min(half_width(dy - 1), half_width(dy + 1));
    const int64_t from = std::min(inner + 1, half);
    for (int side = -1; side <= 1; side += 2) {
      const int64_t near_x = x + side * from;
      const int64_t far_x = x + side * half;
      const int64_t lo = std::max<int64_t>(std::min(near_x, far_x), 0);
      const int64_t hi = std::min<int64_t>(std::max(near_x, far_x), screen->width() - 1);
      for (int64_t px = lo; px <= hi; ++px) screen->Set(int(px), int(row), colour);
    }
  }
}

void PutPixel(int x, int y, int colour) {
  pc::FrameBuffer* screen = Screen();
  if (screen != nullptr) screen->Set(x, y, Stored(colour));
}

int GetPixel(int x, int y) {
  const pc::FrameBuffer* screen = Screen();
  return screen == nullptr ? 0 : screen->Get(x, y);
}

void OutTextXY(int x, int y, const char* text) {
  pc::FrameBuffer* screen = Screen();
  if (screen == nullptr || text == nullptr) return;
  if (int64_t(y) + kGlyphSize <= 0 || y >= screen->height()) return;
  const uint8_t colour = Stored(g_state.colour);
  for (int64_t left = x; *text != '\0'; ++text, left += kGlyphSize) {
    if (left >= screen->width()) break;
    if (left + kGlyphSize <= 0) continue;
    const uint8_t* glyph = pc::kFont8x8[static_cast<unsigned char>(*text)];
    for (int row = 0; row < kGlyphSize; ++row) {
      for (int column = 0; column < kGlyphSize; ++column) {
        if ((glyph[row] >> (7 - column)) & 1) screen->Set(int(left + column), y + row, colour);
      }
    }
  }
}

int TextWidth(const char* text) {
  return text == nullptr ? 0 : kGlyphSize * int(std::strlen(text));
}

int TextHeight(const char*) { return kGlyphSize; }

// A saved rectangle takes a 6-byte header (width, height, mode word), a byte a pixel and one
// byte of padding.
unsigned ImageSize(int left, int top, int right, int bottom) {
  const uint64_t width = uint64_t(std::llabs(int64_t(right) - left)) + 1;
  const uint64_t height = uint64_t(std::llabs(int64_t(bottom) - top)) + 1;
  const uint64_t size = 6 + width * height + 1;
  return size > UINT_MAX ? UINT_MAX : unsigned(size);
}

void GetImage(int left, int top, int right, int bottom, Image& image) {
  const pc::FrameBuffer* screen = Screen();
  if (screen == nullptr) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  image.width = int(int64_t(right) - left + 1);
  image.height = int(int64_t(bottom) - top + 1);
  image.pixels.assign(size_t(image.width) * size_t(image.height), 0);
  // Only the on-screen part is read; the rest stays 0.
  const int y_first = std::max(top, 0);
  const int y_last = std::min(bottom, screen->height() - 1);
  const int x_first = std::max(left, 0);
  const int x_last = std::min(right, screen->width() - 1);
  for (int y = y_first; y <= y_last; ++y) {
    for (int x = x_first; x <= x_last; ++x) {
      image.pixels[size_t(y - top) * size_t(image.width) + size_t(x - left)] = screen->Get(x, y);
    }
  }
}

void PutImage(int left, int top, const Image& image) {
  pc::FrameBuffer* screen = Screen();
  if (screen == nullptr || image.width <= 0 || image.height <= 0) return;
  if (image.pixels.size() < size_t(image.width) * size_t(image.height)) return;
  const int64_t y_first = std::max<int64_t>(top, 0);
  const int64_t y_last = std::min<int64_t>(int64_t(top) + image.height, screen->height()) - 1;
  const int64_t x_first = std::max<int64_t>(left, 0);
  const int64_t x_last = std::min<int64_t>(int64_t(left) + image.width, screen->width()) - 1;
  for (int64_t y = y_first; y <= y_last; ++y) {
    for (int64_t x = x_first; x <= x_last; ++x) {
      const size_t index = size_t(y - top) * size_t(image.width) + size_t(x - left);
      screen->Set(int(x), int(y), Stored(image.pixels[index]));
    }
  }
}

}  // namespace gfx
