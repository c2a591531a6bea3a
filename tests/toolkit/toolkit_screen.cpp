// The toolkit test screen.
#include "tests/toolkit/toolkit_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/program_state.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "tests/support/gallery.h"
#include "tests/support/program_start.h"
#include "tests/support/qlt_run.h"
#include "toolkit/mouse.h"

namespace qlt::testing {

// The list is built on the first call and lives until the program ends, so the reference can be
// kept.
const std::vector<DisplayCase>& AllDisplays() {
  static const std::vector<DisplayCase> displays = {{0, false, "kind0"},
                                                    {1, false, "kind1"},
                                                    {2, false, "kind2"},
                                                    {3, false, "kind3"},
                                                    {2, true, "kind2_bw"}};
  return displays;
}

// The order matters. The machine must exist before anything draws or polls, the settings are
// written after the reset so that it cannot undo them, and the scheme is created after the
// settings because it picks its colours from them.
ToolkitScreen::ToolkitScreen(DisplayCase display, const std::string& script) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  // The machine takes its script as a file, so the text is written to one first. Without text the
  // path stays unset.
  if (!script.empty()) config.script_path = WriteTempFile("input.script", script);
  scope_ = std::make_unique<pc::MachineScope>(config);
  ResetToProgramStart();
  globalSettings.displayKind = static_cast<int16_t>(display.kind);
  globalSettings.blackAndWhite = display.blackAndWhite ? 1 : 0;
  globalSettings.inputSettleDelay = 0;
  switch (display.kind) {
    case kHerculesMono: gfx::InitGraph(gfx::kHercules, gfx::kHercMonoHi); break;
    case kTwoColour: gfx::InitGraph(gfx::kCga, gfx::kCgaHi); break;
    case kEgaMono: gfx::InitGraph(gfx::kEgaMono, gfx::kEgaMonoHi); break;
    // Kind 2 comes here, as would any kind not listed above.
    default: gfx::InitGraph(gfx::kEga, gfx::kEgaHi); break;
  }
  MouseInit();
  MouseShow();
  scheme_ = Send(ColorSchemeProc, msg::kCreate, "color map").As<ColorScheme>();
  input_ = Send(InputObjectProc, msg::kCreate, "action").As<InputState>();
  // Code that looks up "action" gets the same object that input() returns.
  SetHandle("action", Handle{InputObjectProc, input_});
}

// The machine outlives this body, because scope_ is a member and is destroyed after it. Closing
// the graphics can therefore still reach it.
ToolkitScreen::~ToolkitScreen() {
  Send(InputObjectProc, msg::kDestroy, input_);
  Send(ColorSchemeProc, msg::kDestroy, scheme_);
  gfx::CloseGraph();
  ResetProgramState();
}

int ToolkitScreen::maxX() const { return gfx::GetMaxX(); }
int ToolkitScreen::maxY() const { return gfx::GetMaxY(); }

// Only the input object changes; the mouse itself does not move.
void ToolkitScreen::SetPointer(int x, int y) {
  input_->x = static_cast<int16_t>(x);
  input_->y = static_cast<int16_t>(y);
}

void ToolkitScreen::Click(int x, int y) {
  machine().mouse().HostMove(x, y);
  // Press and release both happen before the next poll, so the click is seen through the driver's
  // count and not as a held button.
  machine().mouse().HostButton(0, true);
  machine().mouse().HostButton(0, false);
}

void ToolkitScreen::Key(uint8_t character, uint8_t scan) {
  machine().keyboard().Push({character, scan});
}

std::vector<uint8_t> ToolkitScreen::Pixels() { return machine().screen().pixels(); }

void ToolkitScreen::FillBackdrop() {
  const bool two_colours = machine().screen().monochrome();
  for (int y = 0; y <= maxY(); ++y) {
    for (int x = 0; x <= maxX(); ++x) {
      // Two-colour screens get blocks of 3 x 2 pixels and the others blocks of 7 x 5 that step
      // through 16 colours: (7, 5) gives 1 + 1 = 2.
      const int colour = two_colours ? ((x / 3 + y / 2) & 1) : (x / 7 + y / 5) % 16;
      gfx::PutPixel(x, y, colour);
    }
  }
}

void ToolkitScreen::Snap(const std::string& name) { SnapGallery(machine().screen(), name); }

WorkingFolder::WorkingFolder(const std::string& path)
    : previous_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(path);
}

WorkingFolder::~WorkingFolder() { std::filesystem::current_path(previous_); }

}  // namespace qlt::testing
