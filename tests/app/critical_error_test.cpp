// The critical-error handler: a disk error asks in the middle of the screen and retries on YES,
// ignores on NO; any other device fails at once without drawing anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/critical_error.h"
#include "platform/dos.h"
#include "tests/support/qlt_run.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::ToolkitScreen;

const char* const kDiskLines[] = {"                         ", "   DISK ERROR.  Retry?   ",
                                  "                         ", nullptr};

// Where YES and NO of the disk question lie on a display: the panel opens at
// (maxX / 2 - 100, maxY / 2 - 50).
struct Buttons {
  int yesX = 0, noX = 0, y = 0;
};

Buttons DiskQuestionButtons(DisplayCase display) {
  ToolkitScreen probe(display);
  auto* panel = Send(YesNoPanelProc, msg::kCreate, "warning", probe.maxX() / 2 - 100,
                     probe.maxY() / 2 - 50, kDiskLines, 1, probe.scheme(), nullptr)
                    .As<YesNoPanel>();
  const auto* pair = static_cast<const OkCancelBar*>(panel->pair);
  const Buttons buttons{pair->okButton->x + 5, pair->cancelButton->x + 5, pair->okButton->y + 3};
  Send(YesNoPanelProc, msg::kDestroy, panel);
  return buttons;
}

std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

TEST(CriticalError, ADiskErrorAsksInTheMiddleOfTheScreen) {
  struct Case {
    DisplayCase display;
    bool yes;
    dos::CriticalAnswer answer;
  };
  const Case cases[] = {
      {{2}, true, dos::CriticalAnswer::Retry},
      {{2}, false, dos::CriticalAnswer::Ignore},
      {{1}, true, dos::CriticalAnswer::Retry},
      {{0}, false, dos::CriticalAnswer::Ignore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.display.kind) + (c.yes ? " YES" : " NO"));
    const Buttons buttons = DiskQuestionButtons(c.display);
    // A click where the panel is not comes first: it must not answer.
    ToolkitScreen screen(c.display,
                         Click(2, 2) + Click(c.yes ? buttons.yesX : buttons.noX, buttons.y));
    screen.FillBackdrop();
    const std::vector<uint8_t> before = screen.Pixels();
    EXPECT_EQ(CriticalErrorHandler(dos::CriticalDevice::Disk, 5), c.answer);
    EXPECT_EQ(screen.input()->pending, -1);
    EXPECT_TRUE(screen.Pixels() == before);
  }
}

TEST(CriticalError, AnotherDeviceFailsAtOnceWithoutAMessage) {
  ToolkitScreen screen;
  screen.FillBackdrop();
  const std::vector<uint8_t> before = screen.Pixels();
  EXPECT_EQ(CriticalErrorHandler(dos::CriticalDevice::Other, 2), dos::CriticalAnswer::Fail);
  EXPECT_TRUE(screen.Pixels() == before);
}

TEST(CriticalError, FileAccessRetriesWhileTheUserSaysYes) {
  const Buttons buttons = DiskQuestionButtons(DisplayCase{});
  // YES once (the open is tried again and fails again), then NO: the open gives up.
  ToolkitScreen screen(DisplayCase{},
                       Click(buttons.yesX, buttons.y) + Click(buttons.noX, buttons.y));
  const std::filesystem::path folder =
      std::filesystem::path(testing::WriteTempFile("note.txt", "")).parent_path();
  // A link to itself: every open fails with a fault of the drive, not a plain refusal.
  std::filesystem::remove_all(folder / "USER1.PRG");
  std::filesystem::create_symlink("USER1.PRG", folder / "USER1.PRG");
  testing::WorkingFolder inside(folder.string());
  InstallCriticalErrorHandler();
  EXPECT_EQ(dos::OpenFile("USER1.PRG", "ab"), nullptr);
  EXPECT_EQ(screen.input()->x, buttons.noX) << "the second question was answered too";
  // A missing file is no error: nothing is asked.
  EXPECT_EQ(dos::OpenFile("USER2.PRG", "rb"), nullptr);
}

}  // namespace
}  // namespace qlt
