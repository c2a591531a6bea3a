// The virtual PC's video memory and its palette: pixel access with clipping, and the colours the
// display shows for the stored colour numbers.
#include "platform/framebuffer.h"

#include <cstddef>

namespace pc {

namespace {

// The sixteen colours of the EGA's default palette, as 0xRRGGBB.
constexpr uint32_t kEgaPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

FrameBuffer::FrameBuffer(int width, int height, bool monochrome)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      monochrome_(monochrome),
      pixels_(size_t(width_) * size_t(height_), 0) {}

uint8_t FrameBuffer::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void FrameBuffer::Set(int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // One bit a pixel in the monochrome modes, four in the colour modes.
  const uint8_t stored = monochrome_ ? uint8_t(colour != 0) : uint8_t(colour & 0x0F);
  uint8_t& pixel = pixels_[size_t(y) * size_t(width_) + size_t(x)];
  if (pixel == stored) return;
  pixel = stored;
  ++generation_;
}

uint32_t ColourToRgb(uint8_t colour, bool monochrome) {
  if (monochrome) return colour != 0 ? 0xFFFFFF : 0x000000;
  return kEgaPalette[colour & 0x0F];
}

}  // namespace pc
