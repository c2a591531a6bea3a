// Where the virtual screen lies in a host window: the centred 4:3 draw rectangle, and the mapping
// of window coordinates to screen pixels and back. The only place that does this arithmetic.
#pragma once

namespace pc {

// A reduced fraction; num and den are positive.
struct Fraction {
  int num = 1;
  int den = 1;
  bool operator==(const Fraction&) const = default;
};

// Width over height of one screen pixel on a 4:3 monitor: (4/3) / (width/height), reduced.
Fraction PixelAspect(int screen_width, int screen_height);

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const Rect&) const = default;
};

// The host window size (in whatever unit the coordinates are given) that shows a mode at twice its
// width with its 4:3 height, shrunk (keeping 4:3) to fit within max_width x max_height.
Point ComfortableWindowSize(int screen_width, int screen_height, int max_width, int max_height);

class WindowGeometry {
 public:
  WindowGeometry() = default;
  WindowGeometry(int window_width, int window_height, int screen_width, int screen_height);

  // The largest rectangle of the monitor's shape that fits the window, centred; the rest is black.
  const Rect& draw_rect() const { return draw_; }
  int screen_width() const { return screen_w_; }
  int screen_height() const { return screen_h_; }

  // The screen pixel under a window pixel (sampled at its centre), clamped to the screen.
  Point WindowToScreen(int window_x, int window_y) const;
  // The window pixel holding the centre of a screen pixel.
  Point ScreenToWindow(int screen_x, int screen_y) const;
  // The window pixel where a screen pixel's top-left corner lies.
  Point ScreenCornerToWindow(int screen_x, int screen_y) const;

  // The sharp picture's first step: the largest whole multiple of the screen, per axis, that the
  // draw rectangle holds (at least 1). The screen is enlarged by it with every pixel a block of
  // equal size, and only the rest of the way to the draw rectangle is interpolated, so no row or
  // column comes out doubled where its neighbour is not.
  Point IntegerScale() const;

 private:
  int screen_w_ = 640;
  int screen_h_ = 350;
  Rect draw_;
};

}  // namespace pc
