// The title strip at the top of the screen: desktop, outline, logo, subtitle and maker's name,
// drawn once at start.
#pragma once

#include <cstdint>

namespace qlt {

void DrawTitleBar();

// The product logo: 100 x 20 pixels, one bit a pixel, 13 bytes a row.
constexpr int kLogoWidth = 100;
constexpr int kLogoHeight = 20;
const uint8_t* LogoBitmap();

}  // namespace qlt
