// The staff lines every staff picture shares: a treble and a bass staff, five lines each, eight
// pixels apart, with two empty line places between them, over a paper-coloured rectangle.
#pragma once

#include <cstdint>

namespace qlt {

// Line distance of the staves and the line places between the two staves left empty.
inline constexpr int kStaffLineSpacing = 8;

// Fills x .. x + w - 1, y .. y + h - 1 solid in paperColour, then draws the lines from (x, y +
// top + 8 i) to (x + w, y + top + 8 i) in lineColour for i = 0 .. 4 (treble) and 7 .. 11 (bass).
// Leaves the mouse cursor alone.
void StaffLines(int x, int y, int top, int w, int h, int lineColour, int paperColour);

}  // namespace qlt
