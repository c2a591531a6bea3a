// The progress chart pop-up and its bar plot.
#include "records/progress_chart.h"

#include <algorithm>
#include <cstdio>

#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/graphics.h"
#include "records/progress_file.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"
#include "toolkit/pop_up.h"
#include "toolkit/push_button.h"

namespace qlt {
namespace {

// Draws the stored scores of one exercise as bars with moving-average marks in a framed pop-up.
// ShowChart is the way in: it creates the chart at the input position, shows it, waits for an
// event and lets the PopUp guard end it. DrawFace reads the scores from the user's file at each
// drawing and hands them, closed by a -1, to PlotScoreBars, which takes its rows and columns from
// ChartBars. DrawChartPicture uses the same DrawFace, so the picture and the pop-up agree; only
// Show adds the button and moves the pointer.
constexpr int kFrame = 2;
constexpr int kMargin = 2;
constexpr int kAverageRuns = 12;
constexpr const char* kOkLabel = "   OK   ";
const uint8_t kAveragePattern[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

// Puts the button in the lower right corner, inside frame and margin. The place is worked out from
// the chart's position at the time of the call, so the button has to be made again whenever the
// chart moves.
void CreateButton(ProgressChart* chart, const ColorScheme* scheme, int bw, int bh) {
  chart->okButton =
      Send(PushButtonProc, msg::kCreate, "ok", chart->x + chart->w - bw - kFrame - kMargin,
           chart->y + chart->h - bh - kFrame - kMargin, bw, bh, kOkLabel, scheme, nullptr)
          .instance();
}

Answer Create(Target target, const Args& args) {
  auto* chart = NewElement<ProgressChart>(target.name(), args);
  const auto* scheme = args.Reference<const ColorScheme>(2);
  chart->extra = args.Reference<void>(3);
  TakePanelColours(chart, *scheme);
  const bool sixteen = globalSettings.displayKind == kSixteenColour;
  chart->plotColour = sixteen ? scheme->keyDownColour : scheme->whiteKeyColour;
  chart->plotPattern = sixteen ? scheme->panelPattern : scheme->listPattern;
  chart->titleColour = sixteen ? scheme->whiteKeyColour : scheme->blackKeyColour;
  chart->bw = kFrame;
  chart->w = kChartWidth;
  chart->h = kChartHeight;
  // The button's size, learnt from a throwaway one.
  Object* probe = Send(PushButtonProc, msg::kCreate, "ok", chart->x + 300, chart->y + 80, 0, 0,
                       kOkLabel, scheme, nullptr)
                      .instance();
  // The corner position depends on the button's own size, so the size must be known before the
  // real button is created.
  const int bw = probe->w;
  const int bh = probe->h;
  Send(PushButtonProc, msg::kDestroy, probe);
  CreateButton(chart, scheme, bw, bh);
  const int maxX = gfx::GetMaxX();
  const int maxY = gfx::GetMaxY();
  // Pulls the chart back onto the screen. With maxX 639 and x 300, 300 + 558 = 858 is too far
  // right, so x becomes 639 - 558 - 6 = 75; the next test sees 633 and the loop ends.
  while (chart->x + chart->w >= maxX || chart->y + chart->h >= maxY) {
    const int16_t oldX = chart->x;
    const int16_t oldY = chart->y;
    Send(PushButtonProc, msg::kDestroy, chart->okButton);
    if (chart->x + chart->w >= maxX) chart->x = static_cast<int16_t>(maxX - chart->w - 6);
    if (chart->y + chart->h >= maxY) chart->y = static_cast<int16_t>(maxY - chart->h - 2);
    // On a screen too small for the chart the subtraction gives a negative place. Held at 0, the
    // place repeats on the next pass, which ends the loop, and by then the button has been made
    // again.
    chart->x = std::max<int16_t>(chart->x, 0);
    chart->y = std::max<int16_t>(chart->y, 0);
    CreateButton(chart, scheme, bw, bh);
    if (chart->x == oldX && chart->y == oldY) break;  // a screen smaller than the chart
  }
  return Answer(chart);
}

// Frame, plot, grid, bars and title; the button's place is kept for it.
void DrawFace(const ProgressChart* chart, int16_t user, int16_t exercise) {
  FillFramed(chart->x, chart->y, chart->w, chart->h, kFrame, chart->bg, chart->bc, chart->pattern);
  const Object* ok = chart->okButton;
  const int px = chart->x + 4;
  const int py = chart->y + 4;
  const int pw = chart->w - 8;
  // Leaves 4 rows above the plot, and below it a gap of 2, the button and 4 more rows. A button 20
  // high gives 108 - 10 - 20 = 78: the plot ends at row 82 and the button starts at row 84.
  const int ph = chart->h - 4 - 6 - ok->h;
  FillFramed(px, py, pw, ph, 1, chart->plotColour, chart->bc, chart->plotPattern);
  gfx::SetLineStyle(gfx::LineStyle::Dotted);
  gfx::SetColor(chart->bc);
  for (int level : {py + ph / 2, py + 3 * ph / 4, py + ph / 4})
    gfx::Line(px, level, px + pw - 1, level);
  gfx::SetLineStyle(gfx::LineStyle::Solid);

  // One element more than the chart can show, so the closing -1 has room even when ReadScores
  // fills all 183.
  int16_t scores[kChartScores + 1];
  const int16_t held = ReadScores(user, exercise, scores, kChartScores);
  scores[held] = -1;
  // The bar area lies inside the plot's 1-pixel frame, hence the offsets of 1 and the height less
  // 2.
  PlotScoreBars(px + 1, py + 1, ph - 2, std::span<const int16_t>(scores, size_t(held) + 1),
                globalSettings.displayKind);

  // Without scores max_element would answer the end of an empty range, which must not be read. A
  // highest score of 873 is shown as 87.3, a negative one as 0.0.
  const int16_t high = held > 0 ? *std::max_element(scores, scores + held) : 0;
  char title[64];
  std::snprintf(title, sizeof title, "High: %3.1f          %20s", std::max<int16_t>(high, 0) / 10.0,
                "PROGRESS PLOT");
  gfx::SetColor(chart->titleColour);
  gfx::OutTextXY(chart->x + 5, ok->y + 2, title);
}

void Show(ProgressChart* chart, int16_t user, int16_t exercise) {
  MouseHide();
  // The button lies beside the plot and the title: drawn after them, it looks the same.
  DrawFace(chart, user, exercise);
  Send(PushButtonProc, msg::kShow, chart->okButton);
  const Object* ok = chart->okButton;
  // The pointer is left on OK, so a press without moving the mouse lands on the button.
  MouseMoveTo(static_cast<int16_t>(ok->x + 20), static_cast<int16_t>(ok->y + 5));
  MouseShow();
}

int16_t Act(ProgressChart* chart) {
  const Handle input = GetHandle("action");
  for (;;) {
    // The button is asked before any waiting, because ShowChart has already taken one event when
    // it calls this, and that may be the press on OK. Any other event is dropped and the next one
    // awaited.
    if (Send(PushButtonProc, msg::kActiveQ, chart->okButton).value() != 0) {
      input.Send(msg::kReset);
      return Send(PushButtonProc, msg::kAct, chart->okButton).word();
    }
    input.Send(msg::kReset);
    input.Send(msg::kAct);
  }
}

}  // namespace

// Index i must lie within the scores; it is not checked. Early runs are divided by as many scores
// as there are: i = 2 averages 3 scores, i = 20 averages indexes 9 to 20. The count is at least 1,
// so the division is defined.
double MovingAverage(std::span<const int16_t> scores, size_t i) {
  const size_t runs = std::min<size_t>(i + 1, kAverageRuns);
  double sum = 0;
  for (size_t j = i + 1 - runs; j <= i; ++j) sum += scores[j];
  return sum / static_cast<double>(runs);
}

std::vector<ChartBar> ChartBars(std::span<const int16_t> scores, int c) {
  size_t count = 0;
  while (count < scores.size() && count < size_t(kChartScores) && scores[count] != -1) ++count;
  // The list is cut before averaging, so the closing -1 never enters a mean.
  const auto scores_held = scores.first(count);
  // A level in the plot: a percentage 0-100. 100 % lies on the plot's top frame line (row -1);
  // a score above 1000 stands there too, one below 0 at the bottom.
  auto top = [c](int percent) { return c - std::clamp(percent, 0, 100) * c / 100 - 1; };
  std::vector<ChartBar> bars(count);
  for (size_t i = 0; i < count; ++i) {
    bars[i].x = 3 * static_cast<int>(i);
    bars[i].top = top(scores_held[i] / 10);
    // The mean is cut to whole tenths and then to whole percent, as the bar is: 876.9 becomes 876,
    // then 87.
    bars[i].mark_top = top(static_cast<int>(MovingAverage(scores_held, i)) / 10);
  }
  return bars;
}

void PlotScoreBars(int a, int b, int c, std::span<const int16_t> scores, int16_t displayKind) {
  if (scores.empty() || scores[0] == -1) {
    gfx::SetColor(displayKind == kSixteenColour ? 15 : 0);
    gfx::OutTextXY(a + 120, b + c / 2 + 6, "  NO DATA AVAILABLE  ");
    return;
  }
  const bool sixteen = displayKind == kSixteenColour;
  const int barColour = sixteen ? 9 : 0;
  const int markColour = sixteen ? 11 : 1;
  for (const ChartBar& bar : ChartBars(scores, c)) {
    const int x = a + bar.x;
    gfx::SetFillSolid(barColour);
    // Two of the three columns are filled, which leaves a gap between bars. A score of 0 still
    // shows one row, as top is then c - 1.
    gfx::Bar(x, b + bar.top, x + 1, b + c - 1);
    if (sixteen)
      gfx::SetFillSolid(markColour);
    else
      gfx::SetFillPattern(kAveragePattern, markColour);
    // Drawn after its bar so that it stays visible on it. At 3 columns wide it fills the whole
    // step, so marks of equal height join into a line.
    gfx::Bar(x, b + bar.mark_top, x + 2, b + bar.mark_top + 1);
  }
}

void DrawChartPicture(const ProgressChart& chart, int16_t user, int16_t exercise) {
  DrawFace(&chart, user, exercise);
}

Answer ProgressChartProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target, args);
  auto* chart = target.As<ProgressChart>();
  if (message == msg::kShow) {
    Show(chart, args.Word(0), args.Word(1));
    return 0;
  }
  if (message == msg::kAct) return Act(chart);
  if (message == msg::kDestroy) {
    // The button is an element of its own and its pointer is kept in the chart, so it has to go
    // before the chart is deleted.
    Send(PushButtonProc, msg::kDestroy, chart->okButton);
    delete chart;
    return 0;
  }
  return ElementProc(message, target, args);
}

int16_t ShowChart(int16_t exercise) {
  const Handle input = GetHandle("action");
  const Handle colours = GetHandle("color map");
  // Without an input or a colour scheme nothing is opened; the answer is 1 either way.
  if (!input || !colours) return 1;
  auto* chart = Send(ProgressChartProc, msg::kCreate, "progress chart", input.instance->x,
                     input.instance->y, colours.As<const ColorScheme>(), nullptr)
                    .As<ProgressChart>();
  // The guard is made before the chart is drawn and lives until the function returns, after Act
  // has finished with the chart. No destroy message is sent here.
  const PopUp pop_up(ProgressChartProc, chart);
  Send(ProgressChartProc, msg::kShow, chart, globalSettings.currentUser, exercise);
  input.Send(msg::kAct);
  // When the first event is not on the chart, Act is skipped and the chart closes without waiting
  // for OK.
  if (Send(ProgressChartProc, msg::kActiveQ, chart).value() != 0)
    Send(ProgressChartProc, msg::kAct, chart);
  return 1;
}

}  // namespace qlt
