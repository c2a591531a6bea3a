// Makes the desktop icons from the title strip's logo: its "Q" in the logo's colour over its
// shadow, on the title strip's colour, with the logo's rule drawn across like a staff line.
// Usage: make_icons DIR        writes DIR/<size>.png for every hicolor size
//        make_icons --check DIR  answers 0 when DIR's icons are what this tool makes, 1 otherwise
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/title_bar.h"
#include "core/global_settings.h"
#include "platform/framebuffer.h"
#include "toolkit/color_scheme.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The logo's first letter: columns 1-7, each of its 8 glyph rows doubled over logo rows 1-16.
constexpr int kGlyphLeft = 1;
constexpr int kGlyphWidth = 7;
constexpr int kGlyphTop = 1;
constexpr int kGlyphRows = 16;
constexpr int kLogoRowBytes = 13;

bool LogoBit(int x, int y) {
  const uint8_t* bits = qlt::LogoBitmap();
  return (bits[y * kLogoRowBytes + x / 8] >> (7 - x % 8)) & 1;
}

struct Colours {
  uint32_t strip = 0;  // the title strip
  uint32_t frame = 0;  // the screen's outline
  uint32_t logo = 0;
  uint32_t shadow = 0;
};

Colours SchemeColours() {
  qlt::globalSettings.displayKind = qlt::kSixteenColour;
  qlt::Answer created = qlt::Send(qlt::ColorSchemeProc, qlt::msg::kCreate, "colors");
  const qlt::ColorScheme& s = *created.As<qlt::ColorScheme>();
  Colours c{pc::ColourToRgb(uint8_t(s.deskColour), false),
            pc::ColourToRgb(uint8_t(s.instrumentFrameColour), false),
            pc::ColourToRgb(uint8_t(s.logoColour), false),
            pc::ColourToRgb(uint8_t(s.logoShadowColour), false)};
  qlt::Send(qlt::ColorSchemeProc, qlt::msg::kDestroy, created.instance());
  return c;
}

using Image = std::vector<uint32_t>;  // RGBA, red in the low byte, as libpng reads it

uint32_t Rgba(uint32_t rgb, int alpha) {
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16) | (uint32_t(alpha) << 24);
}

// How much of the pixel (x, y) lies inside a rounded square, from 4 x 4 samples.
int Coverage(int x, int y, double left, double top, double side, double radius) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      const double px = x + (sx + 0.5) / 4 - left;
      const double py = y + (sy + 0.5) / 4 - top;
      if (px < 0 || py < 0 || px > side || py > side) continue;
      const double cx = std::clamp(px, radius, side - radius);
      const double cy = std::clamp(py, radius, side - radius);
      if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius) ++inside;
    }
  }
  return inside * 255 / 16;
}

Image MakeIcon(int size, const Colours& colours) {
  Image image(size_t(size) * size, 0);
  auto put = [&](int x, int y, uint32_t rgba) {
    if (x >= 0 && y >= 0 && x < size && y < size) image[size_t(y) * size + x] = rgba;
  };
  // The tile: the outline colour, and the strip's colour inside it.
  const double margin = size / 32.0;
  const double side = size - 2 * margin;
  const double border = std::max(1.0, std::round(size / 24.0));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int outer = Coverage(x, y, margin, margin, side, side / 6);
      if (outer == 0) continue;
      const int inner =
          Coverage(x, y, margin + border, margin + border, side - 2 * border, side / 6 - border);
      const uint32_t rgb = inner == 255 ? colours.strip : colours.frame;
      put(x, y, Rgba(rgb, inner == 255 ? 255 : outer));
    }
  }
  // The letter at s icon pixels to a glyph pixel. A glyph row is two logo rows, so one logo
  // pixel is s wide and s / 2 high: the shadow's offset, the rule's thickness; the rule lies two
  // logo rows below the letter, as on screen.
  const int s = std::max(1, int(size * 0.72 / 10));
  const int half = std::max(1, s / 2);
  const int rows = kGlyphRows / 2;
  const int left = (size - (kGlyphWidth * s + s)) / 2;
  const int top = (size - (rows * s + s + 2 * half)) / 2;
  auto rect = [&](int x0, int y0, int w, int h, uint32_t rgb) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) put(x, y, Rgba(rgb, 255));
  };
  auto glyph = [&](int dx, int dy, uint32_t rgb) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < kGlyphWidth; ++column) {
        if (LogoBit(kGlyphLeft + column, kGlyphTop + 2 * row)) {
          rect(left + column * s + dx, top + row * s + dy, s, s, rgb);
        }
      }
    }
  };
  glyph(s, half, colours.shadow);
  glyph(0, 0, colours.logo);
  // The rule runs across the tile as it runs under the whole name on screen.
  const int inset = int(margin + border) + std::max(1, size / 16);
  const int rule_y = top + rows * s + s;
  rect(inset + s, rule_y + half, size - 2 * inset - s, half, colours.shadow);
  rect(inset, rule_y, size - 2 * inset - s, half, colours.logo);
  return image;
}

bool WritePng(const Image& image, int size, const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(size);
  png.height = png_uint_32(size);
  png.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&png, path.c_str(), 0, image.data(), 0, nullptr) != 0;
}

bool ReadPng(const std::string& path, int size, Image& out) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGBA;
  if (png.width != png_uint_32(size) || png.height != png_uint_32(size)) {
    png_image_free(&png);
    return false;
  }
  out.assign(size_t(size) * size, 0);
  return png_image_finish_read(&png, nullptr, out.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: make_icons DIR | make_icons --check DIR\n");
    return 2;
  }
  const std::string dir = argv[argc - 1];
  const Colours colours = SchemeColours();
  int status = 0;
  for (int size : kSizes) {
    const Image icon = MakeIcon(size, colours);
    const std::string path = dir + "/" + std::to_string(size) + ".png";
    if (check) {
      Image stored;
      if (!ReadPng(path, size, stored) || stored != icon) {
        std::fprintf(stderr, "make_icons: %s is not the icon the logo gives; run make_icons %s\n",
                     path.c_str(), dir.c_str());
        status = 1;
      }
    } else if (!WritePng(icon, size, path)) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
      status = 1;
    }
  }
  return status;
}
