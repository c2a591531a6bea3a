// The staff lines of the staff pictures.
#include "instruments/staff_lines.h"

#include "platform/graphics.h"

namespace qlt {

void StaffLines(int x, int y, int top, int w, int h, int lineColour, int paperColour) {
  if (w > 0 && h > 0) {
    gfx::SetFillSolid(paperColour);
    gfx::Bar(x, y, x + w - 1, y + h - 1);
  }
  gfx::SetColor(lineColour);
  for (int i = 0; i < 12; ++i) {
    if (i == 5 || i == 6) continue;  // the gap between the treble and the bass staff
    const int line_y = y + top + kStaffLineSpacing * i;
    gfx::Line(x, line_y, x + w, line_y);
  }
}

}  // namespace qlt
