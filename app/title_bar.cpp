// Drawing the title strip.
#include "app/title_bar.h"

#include <array>

#include "core/global_settings.h"
#include "platform/font8x8.h"
#include "platform/graphics.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Builds the logo as a packed one-bit image in memory and paints the strip from back to front, so
// each step covers part of the one before. The image is made on the first request and reused by
// every later draw. Colours come from a scheme object that lives only for the length of the
// drawing. A row takes 13 bytes because 100 pixels need 12.5.
constexpr int kLogoRowBytes = 13;

void SetBit(std::array<uint8_t, kLogoRowBytes * kLogoHeight>& bits, int x, int y) {
  if (x < 0 || x >= kLogoWidth || y < 0 || y >= kLogoHeight) return;
  // The leftmost pixel is the top bit: x 10, y 2 sets 0x20 in byte 2 * 13 + 1 = 27.
  bits[y * kLogoRowBytes + x / 8] |= uint8_t(0x80 >> (x % 8));
}

// The logo is the product name in the screen font, stretched to twice its height, over a
// two-line rule like the lines of a staff.
std::array<uint8_t, kLogoRowBytes * kLogoHeight> MakeLogo() {
  std::array<uint8_t, kLogoRowBytes * kLogoHeight> bits{};
  const char* name = "Quaverlinthorp";
  for (int i = 0; name[i] != '\0'; ++i) {
    const uint8_t* glyph = pc::kFont8x8[static_cast<uint8_t>(name[i])];
    for (int row = 0; row < 8; ++row) {
      // Letters sit 7 pixels apart, so the glyph's eighth column is dropped; the 14 letters fill x
      // 1 to 98 of 100.
      for (int column = 0; column < 7; ++column) {
        if ((glyph[row] >> (7 - column)) & 1) {
          SetBit(bits, 1 + i * 7 + column, 1 + row * 2);
          SetBit(bits, 1 + i * 7 + column, 2 + row * 2);
        }
      }
    }
  }
  for (int x = 0; x < kLogoWidth; ++x) SetBit(bits, x, 19);
  return bits;
}

}  // namespace

const uint8_t* LogoBitmap() {
  // Static storage keeps the returned pointer valid after the call.
  static const auto logo = MakeLogo();
  return logo.data();
}

void DrawTitleBar() {
  Answer created = Send(ColorSchemeProc, msg::kCreate, "colors");
  const ColorScheme& s = *created.As<ColorScheme>();
  HiddenMouse hidden;
  const int maxX = gfx::GetMaxX();
  const int maxY = gfx::GetMaxY();
  const bool twoColour = globalSettings.displayKind == kTwoColour;

  gfx::SetFillPattern(kDotsPattern, s.deskColour);
  gfx::Bar(0, 0, maxX - 1, maxY - 1);

  gfx::SetLineStyle(gfx::LineStyle::Solid);
  gfx::SetColor(s.instrumentFrameColour);
  gfx::Line(0, 0, maxX - 1, 0);
  gfx::Line(0, 0, 0, maxY - 1);
  gfx::Line(maxX - 1, maxY - 1, 0, maxY - 1);
  gfx::Line(maxX - 1, maxY - 1, maxX - 1, 0);

  gfx::SetFillSolid(s.titleStripColour);
  gfx::Bar(1, 1, maxX - 2, 23);
  gfx::SetFillPattern(s.titlePattern, s.deskColour);
  gfx::Bar(2, 2, maxX - 4, 21);

  // Drawn after the strip's fill, which reaches row 23 and would cover this line.
  gfx::SetColor(s.instrumentFrameColour);
  gfx::Line(0, 23, maxX - 1, 23);

  if (twoColour) {
    const int plateWidth = gfx::TextWidth("             ");
    gfx::SetFillSolid(s.whiteKeyColour);
    gfx::Bar(2, 2, plateWidth + 2, 21);
    // The smaller black bar leaves the white one showing as a border.
    gfx::SetFillSolid(s.blackKeyColour);
    gfx::Bar(4, 3, plateWidth, 20);
  } else {
    // The shadow lies one pixel right and down, and must come before the logo that overlaps it.
    DrawBitmap(5, 3, kLogoWidth, kLogoHeight, LogoBitmap(), s.logoShadowColour, -1);
  }
  DrawBitmap(4, 2, kLogoWidth, kLogoHeight, LogoBitmap(), s.logoColour, -1);

  if (!twoColour) {
    gfx::SetColor(0);
    gfx::OutTextXY(170, 9, "Self-paced, interactive ear training");
    gfx::SetColor(s.whiteKeyColour);
    gfx::OutTextXY(170, 8, "Self-paced, interactive ear training");
  }

  if (twoColour) {
    const int makerWidth = gfx::TextWidth("ZORV Software ");
    gfx::SetFillSolid(s.whiteKeyColour);
    gfx::Bar(504, 4, makerWidth + 506, 18);
    gfx::SetFillSolid(s.blackKeyColour);
    gfx::Bar(505, 5, makerWidth + 505, 17);
  } else {
    gfx::SetColor(0);
    gfx::OutTextXY(510, 9, "ZORV Software");
  }
  gfx::SetColor(s.logoColour);
  gfx::OutTextXY(510, 8, "ZORV Software");

  // Must stay last: s refers to this instance.
  Send(ColorSchemeProc, msg::kDestroy, created.instance());
}

}  // namespace qlt
