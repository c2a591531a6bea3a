// The 8x8 screen font: code page 437 glyphs, one byte a row, most significant bit leftmost.
#pragma once

#include <cstdint>

namespace pc {

extern const uint8_t kFont8x8[256][8];

}  // namespace pc
