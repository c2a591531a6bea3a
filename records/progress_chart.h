// The progress chart ("PROGRESS PLOT"): the most recent 183 scores of one exercise as bars over
// a grid, with the 12-run moving average as marks, in a 558 x 108 framed pop-up with OK.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/object.h"

namespace qlt {

inline constexpr int16_t kChartScores = 183;  // bars of 3 pixels in the 550-pixel plot
inline constexpr int16_t kChartWidth = 558;
inline constexpr int16_t kChartHeight = 108;

struct ProgressChart : Object {
  int16_t fg = 0;                        // panelFg
  int16_t bg = 0;                        // panelBg
  int16_t bc = 0;                        // panelBc
  const uint8_t* pattern = nullptr;      // panelPattern
  int16_t plotColour = 0;                // keyDownColour on display kind 2, else whiteKeyColour
  const uint8_t* plotPattern = nullptr;  // panelPattern on display kind 2, else listPattern
  int16_t titleColour = 0;               // whiteKeyColour on display kind 2, else blackKeyColour
  int16_t bw = 2;
  Object* okButton = nullptr;  // PushButton "ok"
  const void* extra = nullptr;
};

// "CREATE" (name, x, y, scheme, extra): placed on the screen; "SHOW" (user, exercise): frame,
// grid, OK, bars, title, pointer onto OK; "ACTIVE?"; "ACT": waits for OK; "DESTROY".
Answer ProgressChartProc(Message message, Target target, const Args& args);

// The chart as "SHOW" draws it without its OK button, the pointer left alone: the picture of it
// that the teacher's report keeps.
void DrawChartPicture(const ProgressChart& chart, int16_t user, int16_t exercise);

// One score's bar and its moving-average mark in a bar area of height c: the bar is 2 pixels
// wide from column x, from row top down to row c - 1; the mark 3 wide and 2 high from row
// mark_top. Rows count from the area's top; 100 % (and above) is row -1, the plot's top frame
// line, 0 % (and below) row c - 1.
struct ChartBar {
  int x = 0;
  int top = 0;
  int mark_top = 0;
};
// The bars of the scores (ending at a -1 or after 183), as PlotScoreBars draws them.
std::vector<ChartBar> ChartBars(std::span<const int16_t> scores, int c);

// Bars of the scores (ending at a -1 or after 183) and their moving-average marks in the
// rectangle with left a, top b and height c. Bars above 1000 stop at the 100 % level, the plot's
// top frame line.
void PlotScoreBars(int a, int b, int c, std::span<const int16_t> scores, int16_t displayKind);

// The moving average over the last min(i + 1, 12) scores up to index i.
double MovingAverage(std::span<const int16_t> scores, size_t i);

// Opens the chart of an exercise for the current user at the pointer, waits, closes it.
int16_t ShowChart(int16_t exercise);

}  // namespace qlt
