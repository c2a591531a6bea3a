// The chart pictures: a headless machine, the chart drawn at the top left under its caption, and
// that rectangle copied out.
#include "records/chart_picture.h"

#include <string>

#include "core/exercise_names.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "records/progress_chart.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"

namespace qlt {
namespace {

// The band above the chart: the chart's frame and colours, the user left and the exercise right;
// the chart's top frame line closes it.
void DrawCaption(const ProgressChart& chart, const UserStats& user, int16_t exercise) {
  const int y = chart.y - kChartCaptionHeight;
  FillFramed(chart.x, y, chart.w, kChartCaptionHeight + 2, 2, chart.bg, chart.bc, chart.pattern);
  gfx::SetColor(chart.titleColour);
  const std::string who = "User " + std::to_string(user.user) +
                          (user.screen_name.empty() ? std::string() : ": " + user.screen_name);
  gfx::OutTextXY(chart.x + 5, y + 5, who.c_str());
  const std::string what = ExerciseMenuName(exercise);
  gfx::OutTextXY(chart.x + chart.w - 5 - gfx::TextWidth(what.c_str()), y + 5, what.c_str());
}

}  // namespace

ChartPictures::ChartPictures()
    : scope_(std::make_unique<pc::MachineScope>(pc::MachineConfig::TestMachine())) {
  globalSettings = GlobalSettings{};
  globalSettings.displayKind = kSixteenColour;
  gfx::InitGraph(gfx::kEga, gfx::kEgaHi);
  scheme_ = Send(ColorSchemeProc, msg::kCreate, "color map").As<ColorScheme>();
}

ChartPictures::~ChartPictures() {
  Send(ColorSchemeProc, msg::kDestroy, scheme_);
  gfx::CloseGraph();
  ClearHandles();
}

pc::FrameBuffer ChartPictures::Picture(const UserStats& user, int16_t exercise) {
  auto* chart = Send(ProgressChartProc, msg::kCreate, "progress chart", 0, kChartCaptionHeight,
                     scheme_, nullptr)
                    .As<ProgressChart>();
  DrawCaption(*chart, user, exercise);
  DrawChartPicture(*chart, user.user, exercise);
  const pc::FrameBuffer& screen = scope_->machine().screen();
  const int top = chart->y - kChartCaptionHeight;
  pc::FrameBuffer picture(chart->w, chart->h + kChartCaptionHeight, false);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      picture.Set(x, y, screen.Get(chart->x + x, top + y));
    }
  }
  Send(ProgressChartProc, msg::kDestroy, chart);
  return picture;
}

}  // namespace qlt
