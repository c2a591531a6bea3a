// The video memory of the virtual PC: one byte per pixel holding a colour number 0-15. In the
// two-colour and monochrome modes only 0 and 1 are stored, as the hardware has one bit a pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(int width, int height, bool monochrome);

  int width() const { return width_; }
  int height() const { return height_; }
  bool monochrome() const { return monochrome_; }
  bool empty() const { return width_ == 0; }

  // Off-screen reads answer 0, off-screen writes are dropped.
  uint8_t Get(int x, int y) const;
  void Set(int x, int y, uint8_t colour);
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Incremented on every change that could alter the picture; the display presents on change.
  uint64_t generation() const { return generation_; }
  void Touch() { ++generation_; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool monochrome_ = false;
  std::vector<uint8_t> pixels_;
  uint64_t generation_ = 0;
};

// The 24-bit colour shown for a stored colour number: the 16 standard EGA colours, or white on
// black in the monochrome modes.
uint32_t ColourToRgb(uint8_t colour, bool monochrome);

}  // namespace pc
