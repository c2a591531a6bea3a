// Whole runs of the identity exercises (kinds 9-15): the answer picked from the answer menu
// over the instrument, every offered row in turn, each pick judged once (a wrong one replays
// the drill, the right one moves on); no OK message, the answer mark under the pointer instead.
#include <gtest/gtest.h>

#include <png.h>

#include <string>
#include <vector>

#include "core/exercise_kind.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "exercise/answer_menu.h"
#include "exercise/exercise_kinds.h"
#include "exercise/run_exercise.h"
#include "options/option_set.h"
#include "platform/framebuffer.h"
#include "tests/exercise/run_script.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

using testing::ChooseKind;
using testing::Describe;
using testing::JudgedLog;
using testing::RunQltScripted;

// The piano of the sixteen-colour layout.
constexpr int kInstrumentAreaX = 14, kInstrumentAreaY = 235, kInstrumentAreaW = 613,
              kInstrumentAreaH = 104;

// Where the items of the kind's menu stand with the default options: the menu is centred over
// the instrument.
std::vector<std::string> MenuClicks(ExerciseKind kind) {
  testing::ToolkitScreen screen;
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  const Family family = *FamilyOf(kind);
  std::vector<const char*> labels;
  for (const FormulaRow& row : InfoOf(family).table->rows) labels.push_back(row.label);
  labels.push_back(nullptr);
  auto* probe =
      Send(AnswerMenuProc, msg::kCreate, "chord id", 0, 0, kInstrumentAreaH, screen.scheme(),
           IncludedFlags(*options, family).data(), labels.data(), nullptr, nullptr)
          .As<AnswerMenu>();
  const int dx = kInstrumentAreaX + (kInstrumentAreaW - probe->w) / 2;
  const int dy = kInstrumentAreaY + (kInstrumentAreaH - probe->h) / 2;
  std::vector<std::string> clicks;
  for (int i = 0; i < probe->count; ++i) {
    const ChoiceButton* item = probe->items[static_cast<size_t>(i)];
    clicks.push_back("click " + std::to_string(dx + item->x + item->w / 2) + " " +
                     std::to_string(dy + item->y + item->h / 2) + "\n");
  }
  Send(AnswerMenuProc, msg::kDestroy, probe);
  Send(OptionSetProc, msg::kDestroy, options);
  return clicks;
}

TEST(IdentityRun, EveryKindJudgesEachPickOnceUntilTheRightName) {
  for (int k = 9; k <= 15; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    const std::vector<std::string> clicks = MenuClicks(static_cast<ExerciseKind>(k));
    ASSERT_GE(clicks.size(), 2u);
    std::string script = ChooseKind(k) + testing::kStart + testing::kCountdownAndDrill;
    for (const std::string& click : clicks) script += click + testing::kNextDrill;
    JudgedLog log;
    RunQltScripted({"U"}, script);
    // Every pick was judged, one counter up each time; the first drill was named within the
    // offered rows, and its name ended the mistakes on it.
    ASSERT_EQ(log.entries().size(), clicks.size());
    RunCounts before;
    bool named = false;
    for (const testing::Judged& judged : log.entries()) {
      const RunCounts& c = judged.counters;
      EXPECT_EQ((c.correct - before.correct) + (c.mistakes - before.mistakes), 1) << Describe(c);
      EXPECT_EQ(c.presented, c.correct) << Describe(c);
      if (c.correct > 0) named = true;
      before = c;
    }
    EXPECT_TRUE(named) << "no offered row named the drill";
  }
}

// The colours under the answer mark's place while a pick is held at (x, y): the screen is
// taken then ("snap"), and the button released.
std::vector<int> MarkColours(const std::string& script, int x, int y) {
  const std::string png = testing::WriteTempFile("held.png", "");
  RunQltScripted({"U"}, script + "snap " + png + "\nrelease\nwait 100\n");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<int> colours(16, 0);
  if (png_image_begin_read_from_file(&image, png.c_str()) == 0) {
    ADD_FAILURE() << "no picture at " << png;
    return colours;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
  for (int py = y - 10; py < y + 10; ++py) {
    for (int px = x - 20; px < x + 10; ++px) {
      const uint8_t* p = &rgb[(static_cast<size_t>(py) * image.width + px) * 3];
      const uint32_t value = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
      for (int c = 0; c < 16; ++c) {
        if (pc::ColourToRgb(static_cast<uint8_t>(c), false) == value) ++colours[c];
      }
    }
  }
  return colours;
}

TEST(IdentityRun, APickShowsTheRightOrWrongMarkWhileTheButtonIsHeld) {
  const std::vector<std::string> clicks = MenuClicks(ExerciseKind::TriadIdentity);
  const std::string start = ChooseKind(10) + testing::kStart + testing::kCountdownAndDrill;
  // Which pick names the first drill.
  size_t right = 0;
  {
    std::string script = start;
    for (const std::string& click : clicks) script += click + testing::kNextDrill;
    JudgedLog log;
    RunQltScripted({"U"}, script);
    while (right < log.entries().size() && log.entries()[right].counters.correct == 0) ++right;
    ASSERT_LT(right, clicks.size());
  }
  const auto held = [&](size_t pick) {
    std::string script = start;
    for (size_t i = 0; i < pick; ++i) script += clicks[i] + testing::kNextDrill;
    int x = 0, y = 0;
    std::sscanf(clicks[pick].c_str(), "click %d %d", &x, &y);
    script += "press " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\n";
    return MarkColours(script, x, y);
  };
  const int correctColour = 10, wrongColour = 12;  // sixteen colours
  const std::vector<int> onRight = held(right);
  EXPECT_GT(onRight[correctColour], 20);
  EXPECT_EQ(onRight[wrongColour], 0);
  const std::vector<int> onWrong = held(right == 0 ? 1 : 0);
  EXPECT_GT(onWrong[wrongColour], 20);
  EXPECT_EQ(onWrong[correctColour], 0);
}

// The instrument's part of the screen at the end of the script.
std::vector<uint8_t> InstrumentArea(const std::string& script) {
  std::vector<uint8_t> area;
  RunQltScripted({"U"}, script, {}, [&](pc::Machine& machine) {
    const auto& screen = machine.screen();
    for (int y = kInstrumentAreaY; y < kInstrumentAreaY + kInstrumentAreaH; ++y) {
      for (int x = kInstrumentAreaX; x < kInstrumentAreaX + kInstrumentAreaW; ++x) {
        area.push_back(screen.pixels()[static_cast<size_t>(y * screen.width() + x)]);
      }
    }
  });
  return area;
}

TEST(IdentityRun, TheAnswerMenuLeavesTheInstrumentAsItWasWhenTheRunEnds) {
  const std::string chosen = ChooseKind(12) + "wait 200\n";
  const std::vector<uint8_t> before = InstrumentArea(chosen);
  const std::string started = chosen + testing::kStart + testing::kCountdownAndDrill;
  EXPECT_NE(InstrumentArea(started + "wait 200\n"), before) << "the menu is over the instrument";
  // STOP; and a menu confirmed (YES), then left by a click beside it.
  EXPECT_EQ(InstrumentArea(started + testing::kStart + "wait 200\n"), before);
  EXPECT_EQ(InstrumentArea(started + "click 50 34\nwait 200\nclick 232 90\nwait 200\n" +
                           "click 600 200\nwait 200\n"),
            before);
}

TEST(IdentityRun, FeedbackIsAllowedOnlyForPlaybackKindsWithoutOptionX) {
  testing::ToolkitScreen screen;
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  SetHandle("config", Handle{OptionSetProc, options});
  for (int k = 0; k < kExerciseKindCount; ++k) {
    options->exerciseSetup = ExerciseSetups[static_cast<size_t>(k)];
    globalSettings.noOkPopup = 0;
    EXPECT_EQ(FeedbackAllowed(), k <= 8 ? 1 : 0) << k;
    globalSettings.noOkPopup = 1;
    EXPECT_EQ(FeedbackAllowed(), 0) << k;
  }
  Send(OptionSetProc, msg::kDestroy, options);
}

}  // namespace
}  // namespace qlt
