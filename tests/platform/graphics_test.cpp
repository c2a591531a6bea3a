// The graphics library on the test machine: detection, modes, fills, lines, polygons, discs, text
// and saved rectangles, pixel by pixel, with clipping at the screen's edges.
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/font8x8.h"
#include "platform/machine.h"

namespace gfx {
namespace {

// Draws through the gfx calls on a machine built for each test, then reads the picture back and
// compares it with expected pixels. Readback takes three forms: GetPixel for single points, Art
// for small areas as rows of text, and CountColour for a tally of the whole screen that exposes
// stray pixels. Calls act on the current machine, so a MachineScope has to be alive around them,
// and colour, fill and line style are set before the shape that uses them. Several tests call
// InitGraph again midway to get a cleared screen, which keeps later tallies free of earlier
// shapes.
pc::FrameBuffer& Screen() { return pc::Machine::Current().screen(); }

// The pixels of a rectangle as text rows: '.' for 0, else the colour as a hex digit.
std::vector<std::string> Art(int left, int top, int width, int height) {
  // Takes a size, not a far corner, and reads through GetPixel, which answers 0 on a closed
  // library. An area read after CloseGraph would therefore come out as dots whatever the buffer
  // holds.
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) {
      const int colour = GetPixel(x, y);
      // The mask keeps the index within the sixteen digits. Colour 10 appears as 'A', which is
      // what the rectangle test expects.
      row += colour == 0 ? '.' : "0123456789ABCDEF"[colour & 15];
    }
    rows.push_back(row);
  }
  return rows;
}

// Reads the buffer directly instead of going through GetPixel, so the tally covers the whole
// screen and still works after CloseGraph. Each comparison adds 1 or 0.
int CountColour(int colour) {
  int count = 0;
  for (uint8_t pixel : Screen().pixels()) count += pixel == colour;
  return count;
}

// The scope member is constructed before the constructor's body runs, so InitGraph finds the test
// machine in place. On the way out the destructor's body runs before members are destroyed, so
// CloseGraph still has that machine. Moving either call outside these bodies would break the
// pairing.
class GraphicsTest : public ::testing::Test {
 protected:
  GraphicsTest() { InitGraph(kEga, kEgaHi); }
  ~GraphicsTest() override { CloseGraph(); }

  pc::MachineScope scope{pc::MachineConfig::TestMachine()};
};

TEST(GraphicsDetectTest, AnswersTheDriverAndHighestModeOfEachCard) {
  struct Case {
    pc::VideoCard card;
    int driver;
    int mode;
  };
  const Case cases[] = {
      {pc::VideoCard::Vga, kVga, kVgaHi},
      {pc::VideoCard::Ega, kEga, kEgaHi},
      {pc::VideoCard::EgaMono, kEgaMono, kEgaMonoHi},
      {pc::VideoCard::Mcga, kMcga, kMcgaHi},
      {pc::VideoCard::Cga, kCga, kCgaHi},
      {pc::VideoCard::Att, kAtt400, kAtt400Hi},
      {pc::VideoCard::Hercules, kHercules, kHercMonoHi},
      {pc::VideoCard::Ega64k, kEga64, kEga64Hi},
      {pc::VideoCard::None, kNotDetected, 0},
  };
  for (const Case& c : cases) {
    // A fresh configuration and scope for each pass: the scope ends with the loop body, so no card
    // carries over to the next case.
    pc::MachineConfig config = pc::MachineConfig::TestMachine();
    config.video = c.card;
    pc::MachineScope scope(config);
    // Starting both at 99 exposes an output that DetectGraph leaves unwritten, notably the mode,
    // which must become 0 when there is no card.
    int driver = 99;
    int mode = 99;
    DetectGraph(driver, mode);
    EXPECT_EQ(driver, c.driver) << "card " << int(c.card);
    EXPECT_EQ(mode, c.mode) << "card " << int(c.card);
  }
}

TEST_F(GraphicsTest, ModesOpenTheirSizeClearedAndMonochromeModesStoreOneBit) {
  struct Case {
    int driver;
    int mode;
    int width;
    int height;
    bool monochrome;
  };
  const Case cases[] = {
      {kCga, kCgaHi, 640, 200, true},           {kAtt400, kCgaHi, 640, 200, true},
      {kAtt400, kAtt400Hi, 640, 200, true},     {kEga, kEgaHi, 640, 350, false},
      {kVga, kVgaHi, 640, 350, false},          {kEgaMono, kEgaMonoHi, 640, 350, true},
      {kHercules, kHercMonoHi, 720, 348, true}, {kIbm8514, 0, 640, 350, false},
  };
  for (const Case& c : cases) {
    PutPixel(5, 5, 3);  // left over from the previous mode: must be gone
    // Reopens without a CloseGraph in between, so this also covers switching straight from one
    // mode to another.
    InitGraph(c.driver, c.mode);
    SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Screen().width(), c.width);
    EXPECT_EQ(Screen().height(), c.height);
    EXPECT_EQ(Screen().monochrome(), c.monochrome);
    EXPECT_EQ(GetMaxX(), c.width - 1);
    EXPECT_EQ(GetMaxY(), c.height - 1);
    // Colour 0 must account for the full area, for example 640 x 350 = 224000 pixels, so one
    // leftover pixel fails the case.
    EXPECT_EQ(CountColour(0), c.width * c.height);

    // One-bit modes keep any non-zero colour as 1, so a 9 written there reads back as 1.
    const int stored = c.monochrome ? 1 : 9;
    PutPixel(GetMaxX(), GetMaxY(), 9);
    EXPECT_EQ(GetPixel(GetMaxX(), GetMaxY()), stored);
    SetFillSolid(14);
    Bar(10, 10, 12, 10);
    EXPECT_EQ(GetPixel(11, 10), c.monochrome ? 1 : 14);
    SetColor(12);
    OutTextXY(20, 20, "\xDB");  // a full block
    EXPECT_EQ(GetPixel(20, 20), c.monochrome ? 1 : 12);
    // 0x1C is 28, and its low four bits are 12. A plain one-bit mask would give 0 instead of the 1
    // expected in monochrome.
    PutPixel(0, 0, 0x1C);  // out of the colour range: non-zero in one bit, masked in four
    EXPECT_EQ(GetPixel(0, 0), c.monochrome ? 1 : 12);
  }
}

// Recomputes each pixel from the pattern and compares. The cases swap both corners, swap only left
// and right, and shrink the bar to a single pixel.
TEST_F(GraphicsTest, PatternedBarIsAlignedToTheScreenWhateverTheCornerOrder) {
  const uint8_t pattern[8] = {0x80, 0x41, 0x22, 0x14, 0x0F, 0xF0, 0xAA, 0x55};
  struct Case {
    int left, top, right, bottom;
  };
  const Case cases[] = {{3, 5, 20, 14}, {20, 14, 3, 5}, {8, 8, 8, 8}, {0, 0, 9, 2}, {17, 1, 10, 9}};
  for (const Case& c : cases) {
    InitGraph(kEga, kEgaHi);
    SetFillPattern(pattern, 6);
    Bar(c.left, c.top, c.right, c.bottom);
    const int x_lo = std::min(c.left, c.right), x_hi = std::max(c.left, c.right);
    const int y_lo = std::min(c.top, c.bottom), y_hi = std::max(c.top, c.bottom);
    int wrong = 0;
    // The 30 x 30 area is larger than any of the bars, so pixels painted outside a bar count as
    // wrong too.
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool inside = x >= x_lo && x <= x_hi && y >= y_lo && y <= y_hi;
        // The pattern row comes from y and the bit from x, both modulo 8 in screen coordinates,
        // with the top bit leftmost. Row 1 is 0x41, so the bar from 0,0 to 9,2 has pixels at x =
        // 1, 7 and 9 there. Counting from the bar's own corner would fail for bars that don't
        // start on a multiple of 8.
        const bool bit = (pattern[y & 7] >> (7 - (x & 7))) & 1;
        wrong += GetPixel(x, y) != (inside && bit ? 6 : 0);
      }
    }
    EXPECT_EQ(wrong, 0) << "bar " << c.left << "," << c.top << " - " << c.right << "," << c.bottom;
  }
}

TEST_F(GraphicsTest, PatternClearBitsPaintBlackAndSolidFillPaintsItsColour) {
  SetFillSolid(5);
  Bar(0, 0, 15, 0);
  const uint8_t stripes[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};
  SetFillPattern(stripes, 3);
  Bar(2, 0, 13, 0);
  // 0xF0 lights columns 0-3 and 8-11. Within the bar's 2-13 that gives 3 at 2-3 and 8-11, and
  // black over the old 5 at 4-7 and 12-13. Columns 0-1 and 14-15 lie outside the second bar and
  // keep their 5.
  EXPECT_EQ(Art(0, 0, 16, 1), std::vector<std::string>{"5533....3333..55"});
}

TEST_F(GraphicsTest, BarsAreClippedAtEveryEdge) {
  SetFillSolid(2);
  Bar(-50, -50, 3, 2);
  Bar(636, 347, 5000, 5000);
  Bar(-10, 100, -1, 200);   // wholly left of the screen
  Bar(640, 100, 700, 200);  // wholly right of it
  // The first bar shows columns 0-3 of rows 0-2, the second columns 636-639 of rows 347-349: 12
  // pixels each. The two bars beside the screen add nothing.
  EXPECT_EQ(CountColour(2), 4 * 3 + 4 * 3);
  EXPECT_EQ(GetPixel(0, 0), 2);
  EXPECT_EQ(GetPixel(639, 349), 2);
  EXPECT_EQ(GetPixel(0, 100), 0);
}

TEST_F(GraphicsTest, LinesDrawBothEndPointsAndOnePixelPerStep) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{10, 10, 60, 10},     {60, 20, 10, 20},   {30, 30, 30, 90},
                        {30, 90, 31, 40},     {5, 100, 200, 140}, {200, 150, 5, 100},
                        {100, 100, 100, 100}, {50, 300, 90, 200}, {0, 0, 639, 349}};
  for (const Case& c : cases) {
    // Clears the previous line, since the count below must see this one alone.
    InitGraph(kEga, kEgaHi);
    SetColor(7);
    Line(c.x1, c.y1, c.x2, c.y2);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    EXPECT_EQ(GetPixel(c.x1, c.y1), 7);
    EXPECT_EQ(GetPixel(c.x2, c.y2), 7);
    // The longer axis sets the number of steps. From 5,100 to 200,140 that is 195 steps and 196
    // pixels; a line whose ends coincide has 0 steps and still draws one pixel.
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(CountColour(7), steps + 1);
  }
}

// Pins down how halves are rounded. On the first line y is 0.5 at x = 1 and 1.5 at x = 3, and the
// pixels land on rows 1 and 2. On the steep line x is 10.5 at y = 2 and the pixel goes to column
// 11.
TEST_F(GraphicsTest, LineStepsFollowTheIdealLine) {
  SetColor(1);
  Line(0, 0, 4, 2);
  Line(10, 0, 11, 4);
  EXPECT_EQ(Art(0, 0, 12, 5), (std::vector<std::string>{
                                  "1.........1.",
                                  ".11.......1.",
                                  "...11......1",
                                  "...........1",
                                  "...........1",
                              }));
}

// The pattern is two pixels on, two off. The line drawn from x = 12 leftwards lights 12 and 11
// first and ends on a lone pixel at 0, which shows that direction matters. In the rectangle the
// right side counts down from the top and the left side up from the bottom, hence row 1 is lit
// only at x = 25 and row 2 only at x = 20.
TEST_F(GraphicsTest, DottedLinesCountTheirPatternFromTheFirstEndPoint) {
  SetColor(4);
  SetLineStyle(LineStyle::Dotted);
  Line(0, 0, 13, 0);
  Line(12, 2, 0, 2);
  Line(0, 4, 0, 9);
  Rectangle(20, 0, 25, 3);  // each side starts the pattern afresh
  EXPECT_EQ(Art(0, 0, 26, 10), (std::vector<std::string>{
                                   "44..44..44..44......44..44",
                                   ".........................4",
                                   "4..44..44..44.......4.....",
                                   "....................44..44",
                                   "4.........................",
                                   "4.........................",
                                   "..........................",
                                   "..........................",
                                   "4.........................",
                                   "4.........................",
                               }));
  SetLineStyle(LineStyle::Solid);
  // Row 6 falls in a gap of the dotted vertical line, so four lit pixels here can only come from
  // the solid style.
  Line(0, 6, 3, 6);
  EXPECT_EQ(Art(0, 6, 4, 1), std::vector<std::string>{"4444"});
}

TEST_F(GraphicsTest, LinesAreClippedWithoutLosingTheirCourse) {
  SetColor(3);
  Line(-100, 10, 700, 10);
  EXPECT_EQ(CountColour(3), 640);
  // Far off-screen end points: only the visible part is drawn, on the ideal line's course.
  InitGraph(kEga, kEgaHi);
  SetColor(3);
  // The ends are 4,000,000,000 apart in x, more than a 32-bit int holds, so the course has to be
  // worked out in a wider type. Within the screen y stays below 350 across all 640 columns, giving
  // one pixel per column.
  Line(-2000000000, -1000000000, 2000000000, 1000000000);  // y = x / 2 through the origin
  EXPECT_EQ(GetPixel(0, 0), 3);
  EXPECT_EQ(GetPixel(100, 50), 3);
  EXPECT_EQ(GetPixel(638, 319), 3);
  EXPECT_EQ(CountColour(3), 640);
  // Its rows overlap the screen's but x never rises above -10, so testing only the vertical range
  // would not reject it.
  Line(-5000, -5000, -10, 400);  // wholly off the screen
  EXPECT_EQ(CountColour(3), 640);
}

TEST_F(GraphicsTest, RectangleOutlinesAndLeavesTheInsideAlone) {
  SetFillSolid(1);
  Bar(0, 0, 9, 5);
  SetColor(10);
  Rectangle(1, 1, 6, 4);
  EXPECT_EQ(Art(0, 0, 8, 6), (std::vector<std::string>{
                                 "11111111",
                                 "1AAAAAA1",
                                 "1A1111A1",
                                 "1A1111A1",
                                 "1AAAAAA1",
                                 "11111111",
                             }));
}

// The count is of points, so eight numbers make four points, and the last is joined back to the
// first without being repeated. Outline pixels take the line colour and win over the fill along
// the edge.
TEST_F(GraphicsTest, FillPolyFillsTheInsideAndOutlinesTheClosedPolygon) {
  SetFillSolid(2);
  SetColor(4);
  const int square[] = {1, 1, 6, 1, 6, 5, 1, 5};
  FillPoly(4, square);
  const int triangle[] = {10, 1, 16, 1, 10, 7};
  FillPoly(3, triangle);
  EXPECT_EQ(Art(0, 0, 18, 8), (std::vector<std::string>{
                                  "..................",
                                  ".444444...4444444.",
                                  ".422224...422224..",
                                  ".422224...42224...",
                                  ".422224...4224....",
                                  ".444444...424.....",
                                  "..........44......",
                                  "..........4.......",
                              }));
}

TEST_F(GraphicsTest, FillPolyNeverSticksOutOfItsOutline) {
  const std::vector<std::vector<int>> shapes = {
      {26, 8, 30, 0, 40, 0, 45, 8},                            // slanted sides both ways
      {30, 0, 37, 11, 30, 22, 23, 11},                         // diamond
      {10, 10, 50, 13, 20, 40},                                // thin triangle
      {5, 20, 25, 20, 25, 15, 40, 28, 25, 41, 25, 36, 5, 36},  // arrow
  };
  // In each row the leftmost and rightmost painted pixels must have the outline colour; a fill
  // rounded differently from the outline on a slanted side would show a 2 there. The 60 x 50 area
  // holds all four shapes.
  for (const std::vector<int>& shape : shapes) {
    InitGraph(kEga, kEgaHi);
    SetFillSolid(2);
    SetColor(4);
    FillPoly(int(shape.size() / 2), shape.data());
    for (int y = 0; y < 50; ++y) {
      int first = -1, last = -1;
      for (int x = 0; x < 60; ++x) {
        if (GetPixel(x, y) == 0) continue;
        if (first < 0) first = x;
        last = x;
      }
      if (first < 0) continue;
      EXPECT_EQ(GetPixel(first, y), 4) << "row " << y << " of shape at " << shape[0];
      EXPECT_EQ(GetPixel(last, y), 4) << "row " << y << " of shape at " << shape[0];
    }
    // Without this, a FillPoly that drew only outlines would pass the row checks.
    EXPECT_GT(CountColour(2), 0);
  }
}

TEST_F(GraphicsTest, FillPolyUsesTheEvenOddRuleWithScreenAlignedPatterns) {
  // A square wound twice: every interior point is crossed twice, so even-odd leaves it empty.
  const int twice[] = {20, 20, 40, 20, 40, 40, 20, 40, 20, 20, 40, 20, 40, 40, 20, 40};
  SetFillSolid(9);
  SetColor(1);
  FillPoly(8, twice);
  EXPECT_EQ(GetPixel(30, 30), 0);
  EXPECT_EQ(GetPixel(20, 30), 1);
  // A patterned fill lines up with a patterned bar.
  const uint8_t checks[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  SetFillPattern(checks, 11);
  const int box[] = {100, 100, 120, 100, 120, 120, 100, 120};
  FillPoly(4, box);
  // Stops one pixel short of the box on each side, because the border has the outline colour 1 and
  // not the pattern's.
  for (int y = 101; y < 120; ++y) {
    for (int x = 101; x < 120; ++x) {
      // 0xAA lights even columns on even rows and 0x55 odd columns on odd rows, so a pixel is set
      // where x + y is even.
      ASSERT_EQ(GetPixel(x, y), ((x + y) & 1) ? 0 : 11) << x << "," << y;
    }
  }
}

TEST_F(GraphicsTest, DegenerateAndOffScreenPolygonsAreSafe) {
  SetFillSolid(2);
  SetColor(4);
  FillPoly(0, nullptr);
  FillPoly(3, nullptr);
  const int point[] = {5, 5};
  FillPoly(1, point);
  EXPECT_EQ(CountColour(4), 1);
  const int flat[] = {10, 10, 20, 10, 15, 10};
  FillPoly(3, flat);
  // The flat triangle collapses to columns 10-20 of row 10, 11 outline pixels with no interior,
  // added to the single point drawn before.
  EXPECT_EQ(CountColour(4), 1 + 11);
  EXPECT_EQ(CountColour(2), 0);
  // All four edges lie far outside, so only the fill is visible, and it paints over the earlier
  // outline pixels as well.
  const int huge[] = {-100000, -100000, 100000, -100000, 100000, 100000, -100000, 100000};
  FillPoly(4, huge);
  EXPECT_EQ(CountColour(2), 640 * 350);
}

TEST_F(GraphicsTest, FillCircleFillsTheRoundDiscAndOutlinesIt) {
  SetFillSolid(2);
  SetColor(4);
  // A pixel belongs to the disc when dx² + dy² is at most r² + r, here 20. At dy = 4 this admits
  // dx = 2 (16 + 4 = 20) but not 3 (25), which makes the top row five pixels wide.
  FillCircle(10, 10, 4);
  EXPECT_EQ(Art(5, 5, 11, 11), (std::vector<std::string>{
                                   "...........",
                                   "...44444...",
                                   "..4222224..",
                                   ".422222224.",
                                   ".422222224.",
                                   ".422222224.",
                                   ".422222224.",
                                   ".422222224.",
                                   "..4222224..",
                                   "...44444...",
                                   "...........",
                               }));
  InitGraph(kEga, kEgaHi);
  SetFillSolid(2);
  SetColor(4);
  FillCircle(100, 100, 37);
  int wrong = 0;
  // The three extra pixels around the radius catch a disc that comes out too large.
  for (int dy = -40; dy <= 40; ++dy) {
    for (int dx = -40; dx <= 40; ++dx) {
      const bool inside = dx * dx + dy * dy <= 37 * 37 + 37;
      wrong += (GetPixel(100 + dx, 100 + dy) != 0) != inside;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(GraphicsTest, FillCircleOfNoRadiusIsOnePixelAndLargeDiscsAreClipped) {
  SetFillSolid(2);
  SetColor(4);
  FillCircle(50, 50, 0);
  FillCircle(60, 50, -3);
  EXPECT_EQ(CountColour(4), 2);
  EXPECT_EQ(GetPixel(50, 50), 4);
  // The radius squared is 4 x 10^18, too big for 32 bits though within a signed 64-bit integer.
  // Adding both colours makes the check independent of where the outline falls.
  FillCircle(0, 0, 2000000000);
  EXPECT_EQ(CountColour(2) + CountColour(4), 640 * 350);
}

TEST_F(GraphicsTest, TextDrawsGlyphBitsOnlyAndLeavesTheBackground) {
  SetFillSolid(1);
  Bar(0, 0, 639, 349);
  SetColor(14);
  // The carriage return is here to show that control codes are drawn as glyphs in their own
  // 8-pixel cell and do not move the text position.
  const char text[] = "A\r\x18\xCD";
  OutTextXY(100, 50, text);
  int wrong = 0;
  for (int i = 0; text[i] != '\0'; ++i) {
    // Where char is signed, 0xCD would be negative and index before the start of the font table;
    // the cast prevents that.
    const uint8_t* glyph = pc::kFont8x8[static_cast<unsigned char>(text[i])];
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        const bool bit = (glyph[row] >> (7 - column)) & 1;
        wrong += GetPixel(100 + 8 * i + column, 50 + row) != (bit ? 14 : 1);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  // Together the two colours must fill the screen, so no pixel anywhere has taken a third one.
  EXPECT_EQ(CountColour(14) + CountColour(1), 640 * 350);
}

TEST_F(GraphicsTest, TextIsClippedAtTheEdges) {
  SetColor(15);
  OutTextXY(-4, -3, "\xDB\xDB");  // full blocks, partly above and left of the screen
  OutTextXY(636, 346, "\xDB\xDB");
  OutTextXY(-100000, 10, "\xDB");
  // The first text spans columns -4 to 11 and rows -3 to 4, leaving 12 x 5 visible. The second
  // starts at 636,346 and leaves 4 x 4. The third is entirely off to the left.
  EXPECT_EQ(CountColour(15), 12 * 5 + 4 * 4);
  EXPECT_EQ(GetPixel(11, 4), 15);
  EXPECT_EQ(GetPixel(12, 4), 0);
  EXPECT_EQ(GetPixel(639, 349), 15);
}

TEST_F(GraphicsTest, TextMeasuresEightPixelsACharacter) {
  struct Case {
    const char* text;
    int width;
  };
  // The carriage return counts as a character, so six characters give 48. A null text measures 0
  // wide yet keeps the height of 8.
  const Case cases[] = {{"", 0}, {"A", 8}, {"PLAY \r", 48}, {nullptr, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextWidth(c.text), c.width);
    EXPECT_EQ(TextHeight(c.text), 8);
  }
}

TEST_F(GraphicsTest, FontHasTheSignsTheProgramNeeds) {
  const uint8_t double_rule[8] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00};
  EXPECT_EQ(std::vector<uint8_t>(pc::kFont8x8[0xCD], pc::kFont8x8[0xCD] + 8),
            std::vector<uint8_t>(double_rule, double_rule + 8));
  // The upward arrow: a tip in the middle of the top row widening below it.
  EXPECT_EQ(pc::kFont8x8[0x18][0], 0x18);
  // Only the middle six columns are required to be lit; the outer two are left free.
  EXPECT_EQ(pc::kFont8x8[0x18][2] & 0x7E, 0x7E);
  int blank = 0;
  // Starts above the space, which is rightly blank, and 0xFF is passed over for the same
  // allowance.
  for (int code = 33; code < 256; ++code) {
    if (code == 0xFF) continue;
    bool any = false;
    for (int row = 0; row < 8; ++row) any = any || pc::kFont8x8[code][row] != 0;
    blank += !any;
  }
  EXPECT_EQ(blank, 0) << "every printable code has a glyph";
}

TEST_F(GraphicsTest, SavedRectanglesRoundTripAndClip) {
  for (int y = 0; y < 350; ++y) {
    // A step in x changes the value by 7 and a step in y by 3, modulo 16, so a copy displaced by
    // one pixel in either direction cannot match.
    for (int x = 0; x < 640; ++x) PutPixel(x, y, (x * 7 + y * 3) % 16);
  }
  // Both corners are included: 20 columns by 10 rows, plus 7 bytes, makes 207.
  EXPECT_EQ(ImageSize(10, 20, 29, 29), 6u + 20u * 10u + 1u);
  Image saved;
  GetImage(10, 20, 29, 29, saved);
  EXPECT_EQ(saved.width, 20);
  EXPECT_EQ(saved.height, 10);
  Image reversed;
  GetImage(29, 29, 10, 20, reversed);
  EXPECT_EQ(reversed.pixels, saved.pixels) << "corners in either order";
  EXPECT_EQ(ImageSize(29, 29, 10, 20), ImageSize(10, 20, 29, 29));
  SetFillSolid(0);
  Bar(0, 0, 639, 349);
  PutImage(300, 200, saved);
  int wrong = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      // The expected value uses the source position, 10 + x and 20 + y, because the image was
      // taken there and put down at 300,200.
      wrong += GetPixel(300 + x, 200 + y) != ((10 + x) * 7 + (20 + y) * 3) % 16;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Saved pixels of 0 cannot be told from the cleared screen, so only the non-zero ones are
  // subtracted from the expected background.
  int saved_set = 0;
  for (uint8_t pixel : saved.pixels) saved_set += pixel != 0;
  EXPECT_EQ(CountColour(0), 640 * 350 - saved_set) << "nothing drawn beside the rectangle";

  // Off-screen parts read 0; putting the image back partly off-screen neither wraps nor spills.
  Image corner;
  SetFillSolid(5);
  Bar(0, 0, 639, 349);
  GetImage(-2, -1, 1, 0, corner);
  EXPECT_EQ(corner.width, 4);
  EXPECT_EQ(corner.height, 2);
  // The area covers columns -2 to 1 and rows -1 to 0. Only 0,0 and 1,0 are on the screen, and they
  // are the last two entries of the second row.
  EXPECT_EQ(corner.pixels, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 5, 5}));
  SetFillSolid(0);
  Bar(0, 0, 639, 349);
  // Pixels are stored row by row: 1 2 3 above 4 5 6. At 638,348 the third column is cut off,
  // leaving 1 2 and 4 5; at -1,-1 only 5 and 6 remain. That makes the six non-zero pixels counted
  // at the end.
  Image block{3, 2, {1, 2, 3, 4, 5, 6}};
  PutImage(638, 348, block);
  PutImage(-1, -1, block);
  EXPECT_EQ(Art(637, 347, 3, 3), (std::vector<std::string>{"...", ".12", ".45"}));
  EXPECT_EQ(Art(0, 0, 3, 2), (std::vector<std::string>{"56.", "..."}));
  EXPECT_EQ(CountColour(0), 640 * 350 - 6);
}

TEST_F(GraphicsTest, MonochromeImagesStoreOneBit) {
  InitGraph(kHercules, kHercMonoHi);
  Image block{2, 1, {0, 9}};
  PutImage(0, 0, block);
  EXPECT_EQ(Art(0, 0, 2, 1), std::vector<std::string>{".1"});
}

TEST_F(GraphicsTest, ClosedLibraryDrawsNothingAndKeepsThePicture) {
  InitGraph(kHercules, kHercMonoHi);
  PutPixel(3, 3, 1);
  CloseGraph();
  EXPECT_FALSE(IsOpen());
  // Taken after closing, so the comparison below covers just the drawing calls that must have no
  // effect.
  const uint64_t generation = Screen().generation();
  SetFillSolid(1);
  Bar(0, 0, 719, 347);
  Line(0, 0, 719, 0);
  PutPixel(5, 5, 1);
  OutTextXY(0, 10, "X");
  FillCircle(50, 50, 10);
  PutImage(0, 0, Image{1, 1, {1}});
  EXPECT_EQ(Screen().generation(), generation);
  // Reads the buffer by index, row 3 times 720 plus column 3, because GetPixel answers 0 once the
  // library is closed even though the pixel is still there. The size queries, by contrast, keep
  // answering for the last mode.
  EXPECT_EQ(Screen().pixels()[3 * 720 + 3], 1) << "the last picture stays for the snapshot";
  EXPECT_EQ(CountColour(1), 1);
  EXPECT_EQ(GetPixel(3, 3), 0);
  EXPECT_EQ(GetMaxX(), 719);
  EXPECT_EQ(GetMaxY(), 347);
}

TEST(GraphicsMachineTest, ANewMachineStartsClosed) {
  {
    // This machine goes away with the library still open. The next one must not inherit that
    // state, and its screen stays empty even after a PutPixel.
    pc::MachineScope scope(pc::MachineConfig::TestMachine());
    InitGraph(kEga, kEgaHi);
    ASSERT_TRUE(IsOpen());
  }
  pc::MachineScope scope(pc::MachineConfig::TestMachine());
  EXPECT_FALSE(IsOpen());
  PutPixel(1, 1, 5);
  EXPECT_TRUE(Screen().empty());
  EXPECT_EQ(GetPixel(1, 1), 0);
}

TEST_F(GraphicsTest, DrawingTellsTheDisplayOnlyWhenThePictureChanges) {
  uint64_t generation = Screen().generation();
  SetFillSolid(3);
  Bar(0, 0, 3, 3);
  // Only an increase is required, not its amount, so a drawing call may raise the counter by more
  // than one.
  EXPECT_GT(Screen().generation(), generation);
  generation = Screen().generation();
  Bar(0, 0, 3, 3);
  EXPECT_EQ(Screen().generation(), generation) << "the same picture need not be shown again";
  SetColor(4);
  OutTextXY(0, 0, "A");
  EXPECT_GT(Screen().generation(), generation);
}

TEST(ColourTest, EgaPaletteAndMonochrome) {
  struct Case {
    uint8_t colour;
    bool monochrome;
    uint32_t rgb;
  };
  // Colour 6 is the palette's exception: its bits alone would give 0xAAAA00, but green is halved
  // to make brown. The intensity bit adds 0x55 to each component, turning 0 into the grey of
  // colour 8. In monochrome both 1 and 9 come out white.
  const Case cases[] = {{0, false, 0x000000},  {1, false, 0x0000AA}, {6, false, 0xAA5500},
                        {7, false, 0xAAAAAA},  {8, false, 0x555555}, {14, false, 0xFFFF55},
                        {15, false, 0xFFFFFF}, {0, true, 0x000000},  {1, true, 0xFFFFFF},
                        {9, true, 0xFFFFFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(pc::ColourToRgb(c.colour, c.monochrome), c.rgb) << int(c.colour) << c.monochrome;
  }
}

}  // namespace
}  // namespace gfx
