// Window-to-screen arithmetic for the host window: exact integer fractions throughout, so a
// screen pixel mapped to the window and back is the same pixel at any scale of 1 or more.
#include "platform/window_geometry.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace pc {

namespace {

// Division rounding towards minus infinity (window coordinates left of the picture are negative).
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

Fraction PixelAspect(int screen_width, int screen_height) {
  int64_t num = 4 * int64_t(screen_height);
  int64_t den = 3 * int64_t(screen_width);
  int64_t g = std::gcd(num, den);
  if (g == 0) return {};
  return {int(num / g), int(den / g)};
}

Point ComfortableWindowSize(int screen_width, int screen_height, int max_width, int max_height) {
  // Twice the width; the height that gives the picture a 4:3 shape, from the exact pixel aspect.
  Fraction aspect = PixelAspect(screen_width, screen_height);
  int64_t w = 2 * int64_t(screen_width);
  int64_t h = 2 * int64_t(screen_height) * aspect.den / aspect.num;
  if (max_width > 0 && max_height > 0 && (w > max_width || h > max_height)) {
    // Shrink to the limiting side, keeping 4:3.
    if (int64_t(max_width) * 3 <= int64_t(max_height) * 4) {
      w = max_width;
      h = w * 3 / 4;
    } else {
      h = max_height;
      w = h * 4 / 3;
    }
  }
  return {int(std::max<int64_t>(w, 1)), int(std::max<int64_t>(h, 1))};
}

WindowGeometry::WindowGeometry(int window_width, int window_height, int screen_width,
                               int screen_height)
    : screen_w_(std::max(screen_width, 1)), screen_h_(std::max(screen_height, 1)) {
  // The picture's shape is the screen size times the pixel aspect (4:3 for every mode); fit it.
  Fraction aspect = PixelAspect(screen_w_, screen_h_);
  int64_t shape_w = int64_t(screen_w_) * aspect.num;
  int64_t shape_h = int64_t(screen_h_) * aspect.den;
  int64_t ww = std::max(window_width, 1);
  int64_t wh = std::max(window_height, 1);
  int64_t w = ww;
  int64_t h = ww * shape_h / shape_w;
  if (h > wh) {
    h = wh;
    w = wh * shape_w / shape_h;
  }
  w = std::max<int64_t>(w, 1);
  h = std::max<int64_t>(h, 1);
  draw_ = {int((ww - w) / 2), int((wh - h) / 2), int(w), int(h)};
}

Point WindowGeometry::WindowToScreen(int window_x, int window_y) const {
  // Centre of window pixel wx is wx + 1/2; the screen pixel under it is floor of its scaled offset.
  int64_t sx = FloorDiv((2 * (int64_t(window_x) - draw_.x) + 1) * screen_w_, 2 * int64_t(draw_.w));
  int64_t sy = FloorDiv((2 * (int64_t(window_y) - draw_.y) + 1) * screen_h_, 2 * int64_t(draw_.h));
  return {int(std::clamp<int64_t>(sx, 0, screen_w_ - 1)),
          int(std::clamp<int64_t>(sy, 0, screen_h_ - 1))};
}

Point WindowGeometry::ScreenToWindow(int screen_x, int screen_y) const {
  int64_t wx = FloorDiv((2 * int64_t(screen_x) + 1) * draw_.w, 2 * int64_t(screen_w_));
  int64_t wy = FloorDiv((2 * int64_t(screen_y) + 1) * draw_.h, 2 * int64_t(screen_h_));
  return {int(draw_.x + wx), int(draw_.y + wy)};
}

Point WindowGeometry::ScreenCornerToWindow(int screen_x, int screen_y) const {
  int64_t wx = FloorDiv(int64_t(screen_x) * draw_.w, screen_w_);
  int64_t wy = FloorDiv(int64_t(screen_y) * draw_.h, screen_h_);
  return {int(draw_.x + wx), int(draw_.y + wy)};
}

Point WindowGeometry::IntegerScale() const {
  return {std::max(draw_.w / screen_w_, 1), std::max(draw_.h / screen_h_, 1)};
}

}  // namespace pc
