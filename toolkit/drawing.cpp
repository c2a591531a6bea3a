// Shared drawing routines.
#include "toolkit/drawing.h"

#include "core/handles.h"
#include "toolkit/mouse.h"

namespace qlt {

// Hit tests, fills, hatching, bitmaps and saved screen areas, drawn straight through gfx. Hatch,
// SaveUnder and RestoreUnder hide the mouse themselves, while the fills and DrawBitmap leave that
// to the caller. A block from SaveUnder belongs to the caller until RestoreUnder frees it, so it
// can be restored only once.
bool PointInRect(int px, int py, int x, int y, int w, int h) {
  return x <= px && px <= x + w - 1 && y <= py && py < y + h - 1;
}

bool ClickInside(int x, int y, int w, int h) {
  const Handle input = GetHandle("action");
  if (!input) return false;
  return PointInRect(input.instance->x, input.instance->y, x, y, w, h);
}

void FillInset(int x, int y, int w, int h, int inset, int colour, const uint8_t* pattern) {
  if (colour == 0 || pattern == nullptr) {
    gfx::SetFillSolid(colour);
  } else {
    gfx::SetFillPattern(pattern, colour);
  }
  const int right = x + w - inset - 1;
  const int bottom = y + h - inset - 1;
  // An inset that uses up the rectangle draws nothing: x 10, w 3 and inset 2 give right 10, left
  // of the start at 12.
  if (right < x + inset || bottom < y + inset) return;
  gfx::Bar(x + inset, y + inset, right, bottom);
}

void FillFramed(int x, int y, int w, int h, int inset, int colour, int frameColour,
                const uint8_t* pattern) {
  if (w > 0 && h > 0) {
    gfx::SetFillSolid(frameColour);
    gfx::Bar(x, y, x + w - 1, y + h - 1);
  }
  FillInset(x, y, w, h, inset, colour, pattern);
}

void Hatch(int x, int y, int w, int h, int inset, int colour) {
  HiddenMouse hidden;
  for (int row = y + inset; row <= y + h - inset - 1; ++row) {
    for (int column = x + inset; column < x + w - inset; column += 2) {
      gfx::PutPixel(column, row, colour);
    }
  }
}

void DrawBitmap(int x, int y, int w, int h, const uint8_t* bits, int colour, int backColour) {
  if (backColour != -1 && w > 0 && h > 0) {
    gfx::SetFillSolid(backColour);
    gfx::Bar(x, y, x + w - 1, y + h - 1);
  }
  const int row_bytes = (w + 7) / 8;
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      // The high bit is the leftmost pixel: with w 10 a row takes 2 bytes, and column 9 is byte 1
      // shifted right by 6.
      if ((bits[i * row_bytes + j / 8] >> (7 - j % 8)) & 1) gfx::PutPixel(x + j, y + i, colour);
    }
  }
}

SavedScreen* SaveUnder(int x, int y, int w, int h) {
  HiddenMouse hidden;
  auto* block = new SavedScreen;
  gfx::GetImage(x, y, x + w, y + h, *block);
  return block;
}

int RestoreUnder(int x, int y, SavedScreen* block) {
  HiddenMouse hidden;
  if (block != nullptr) gfx::PutImage(x, y, *block);
  delete block;
  return 1;
}

}  // namespace qlt
