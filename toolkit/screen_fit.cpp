// The refit of pop-ups at the screen edges.
#include "toolkit/screen_fit.h"

#include "platform/graphics.h"

namespace qlt {

bool FitsOnScreen(int x, int y, int w, int h) {
  return x + w < gfx::GetMaxX() && y + h < gfx::GetMaxY();
}

bool RefitOnScreen(int16_t& x, int16_t& y, int w, int h) {
  const int16_t old_x = x;
  const int16_t old_y = y;
  if (x + w >= gfx::GetMaxX()) x = static_cast<int16_t>(gfx::GetMaxX() - w - 2);
  if (y + h >= gfx::GetMaxY()) y = static_cast<int16_t>(gfx::GetMaxY() - h - 2);
  // Clamping to 0 comes last, so a pop-up larger than the screen keeps its top left corner
  // visible.
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  // False ends the rebuild loop, which an oversized pop-up at the origin would otherwise never
  // leave.
  return x != old_x || y != old_y;
}

}  // namespace qlt
