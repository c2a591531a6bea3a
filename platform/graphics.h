// The graphics library of the virtual PC: hardware detection, the display modes of the old PC
// and the drawing operations the programs call, all on the machine's frame buffer.
// Coordinates are screen pixels; rectangles are given by inclusive corners.
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {

// Driver numbers as the detection reports them (and as the start-up messages print them).
enum Driver : int {
  kDetect = 0,
  kCga = 1,
  kMcga = 2,
  kEga = 3,
  kEga64 = 4,
  kEgaMono = 5,
  kIbm8514 = 6,
  kHercules = 7,
  kAtt400 = 8,
  kVga = 9,
  kPc3270 = 10,
  kNotDetected = -2,
};

// Modes of the drivers above that the programs open.
enum Mode : int {
  kCgaHi = 4,       // 640x200, 2 colours
  kMcgaHi = 5,      // 640x480, 2 colours (reported by detection only)
  kEgaHi = 1,       // 640x350, 16 colours
  kEga64Hi = 1,     // 640x350, 4 colours (unsupported by QLT)
  kEgaMonoHi = 3,   // 640x350, monochrome
  kHercMonoHi = 0,  // 720x348, monochrome
  kAtt400Hi = 5,    // 640x400, 2 colours (reported by detection only)
  kVgaHi = 2,       // 640x480, 16 colours (reported by detection only)
};

enum class LineStyle { Solid, Dotted };

using Pattern = uint8_t[8];

// Detection of the machine's video card: the driver and its highest mode, or kNotDetected.
void DetectGraph(int& driver, int& mode);
// Opens the driver in the mode: the frame buffer gets the mode's size and is cleared to 0.
// The drivers supported: (kCga, kCgaHi), (kEga, kEgaHi), (kEgaMono, kEgaMonoHi),
// (kHercules, kHercMonoHi), (kAtt400, kCgaHi: 640x200). Anything else opens 640x350x16.
void InitGraph(int driver, int mode);
void CloseGraph();
bool IsOpen();

int GetMaxX();
int GetMaxY();

void SetColor(int colour);
int GetColor();
void SetLineStyle(LineStyle style);
// Solid fill in a colour, or an 8x8 user pattern: set bits take the colour, clear bits black.
void SetFillSolid(int colour);
void SetFillPattern(const uint8_t pattern[8], int colour);

// Filled rectangle in the fill style, without outline.
void Bar(int left, int top, int right, int bottom);
// One-pixel line in the current colour and line style.
void Line(int x1, int y1, int x2, int y2);
// Outline of a rectangle in the current colour and line style.
void Rectangle(int left, int top, int right, int bottom);
// Polygon of n points (x, y pairs) filled in the fill style, outlined in the current colour.
void FillPoly(int n, const int* points);
// Disc filled in the fill style, outlined in the current colour; radius in pixels both ways.
void FillCircle(int x, int y, int radius);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);

// Text in the 8x8 font, top-left corner at (x, y), in the current colour; the background is
// left as it is. Characters are code page 437 codes.
void OutTextXY(int x, int y, const char* text);
int TextWidth(const char* text);
int TextHeight(const char* text);

// A saved screen rectangle.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};
// Bytes needed to save the rectangle (as the old library answered it).
unsigned ImageSize(int left, int top, int right, int bottom);
void GetImage(int left, int top, int right, int bottom, Image& image);
void PutImage(int left, int top, const Image& image);

}  // namespace gfx
