// The small drawing routines the screen classes share: hit tests, framed and inset fills, the
// inactive hatch, one-bit bitmaps, and saving and restoring the screen under pop-ups.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

namespace qlt {

// x <= px <= x + w - 1 and y <= py < y + h - 1: the bottom row is outside.
bool PointInRect(int px, int py, int x, int y, int w, int h);
// PointInRect with the input object's last position.
bool ClickInside(int x, int y, int w, int h);

// Fills x + inset .. x + w - inset - 1, y + inset .. y + h - inset - 1 with the pattern in the
// colour; colour 0 fills solid black. Leaves the cursor alone.
void FillInset(int x, int y, int w, int h, int inset, int colour, const uint8_t* pattern);
// The whole rectangle solid in the frame colour, then FillInset.
void FillFramed(int x, int y, int w, int h, int inset, int colour, int frameColour,
                const uint8_t* pattern);
// Vertical stripes one pixel apart over the inset rectangle: the inactive look.
void Hatch(int x, int y, int w, int h, int inset, int colour);
// Rows of ceil(w / 8) bytes; set bits in the colour; a back colour other than -1 fills first.
void DrawBitmap(int x, int y, int w, int h, const uint8_t* bits, int colour, int backColour);

// The screen image of (x, y)-(x + w, y + h). Allocation failure ends the program.
using SavedScreen = gfx::Image;
SavedScreen* SaveUnder(int x, int y, int w, int h);
// Puts the image back with its top-left corner at (x, y) and frees it; answers 1.
int RestoreUnder(int x, int y, SavedScreen* block);

// The screen under a rectangle for a scope: put back when the scope ends, also when an exit
// unwinds through it.
class ScreenUnder {
 public:
  ScreenUnder(int x, int y, int w, int h) : x_(x), y_(y), under_(SaveUnder(x, y, w, h)) {}
  ~ScreenUnder() { RestoreUnder(x_, y_, under_); }
  ScreenUnder(const ScreenUnder&) = delete;
  ScreenUnder& operator=(const ScreenUnder&) = delete;

 private:
  int x_ = 0;
  int y_ = 0;
  SavedScreen* under_ = nullptr;
};

}  // namespace qlt
