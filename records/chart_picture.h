// Pictures of the progress charts for the teacher's report: each chart as the program draws it on
// the sixteen-colour display, without its OK button, under a caption that names the user and the
// exercise (as the menus name it).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/framebuffer.h"
#include "records/progress_stats.h"

namespace pc {
class MachineScope;
}

namespace qlt {

struct ColorScheme;

// Draws on a headless machine of its own, made for the object's lifetime (no other machine may
// be current meanwhile). The charts read the progress files of the current folder.
class ChartPictures {
 public:
  ChartPictures();
  ~ChartPictures();
  ChartPictures(const ChartPictures&) = delete;
  ChartPictures& operator=(const ChartPictures&) = delete;

  // The caption band (kChartCaptionHeight rows) and the chart below it: 558 wide.
  pc::FrameBuffer Picture(const UserStats& user, int16_t exercise);

 private:
  std::unique_ptr<pc::MachineScope> scope_;
  ColorScheme* scheme_ = nullptr;
};

inline constexpr int kChartCaptionHeight = 16;

}  // namespace qlt
