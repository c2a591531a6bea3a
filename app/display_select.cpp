// Display detection and selection.
#include "app/display_select.h"

#include <cstdio>

#include "core/global_settings.h"
#include "platform/graphics.h"

namespace qlt {
namespace {

// Turns the detected card, or a display forced by the user, into a driver, a mode and a display
// kind, and opens graphics with them. OpenDisplay runs detection even when a display is forced,
// then lets the forced one replace the result. It stores displayKind, which the screen layout code
// reads, just before InitGraph.
struct Choice {
  int driver;
  int mode;
  int16_t kind;
};

// Several cards share a choice: a VGA is opened as EGA in kEgaHi, an MCGA as CGA in kCgaHi. For an
// unlisted driver the answer is false and choice keeps its old value.
bool FromDetected(int driver, Choice& choice) {
  switch (driver) {
    case gfx::kCga:
    case gfx::kMcga: choice = {gfx::kCga, gfx::kCgaHi, kTwoColour}; return true;
    case gfx::kEga:
    case gfx::kVga: choice = {gfx::kEga, gfx::kEgaHi, kSixteenColour}; return true;
    case gfx::kEgaMono: choice = {gfx::kEgaMono, gfx::kEgaMonoHi, kEgaMono}; return true;
    case gfx::kHercules: choice = {gfx::kHercules, gfx::kHercMonoHi, kHerculesMono}; return true;
    case gfx::kAtt400: choice = {gfx::kAtt400, gfx::kCgaHi, kTwoColour}; return true;
    default: return false;
  }
}

Choice FromForced(ForcedDisplay forced) {
  switch (forced) {
    case ForcedDisplay::Cga: return {gfx::kCga, gfx::kCgaHi, kTwoColour};
    case ForcedDisplay::EgaMono: return {gfx::kEgaMono, gfx::kEgaMonoHi, kEgaMono};
    case ForcedDisplay::Hercules: return {gfx::kHercules, gfx::kHercMonoHi, kHerculesMono};
    case ForcedDisplay::Ega:
    case ForcedDisplay::None: break;
  }
  // Ega ends up here by way of the break; OpenDisplay does not call this with None.
  return {gfx::kEga, gfx::kEgaHi, kSixteenColour};
}

}  // namespace

bool GraphicsDetected() {
  int driver = gfx::kDetect, mode = 0;
  gfx::DetectGraph(driver, mode);
  if (driver < 0) {
    std::fputs("No graphics driver detected.\n", stdout);
    return false;
  }
  return true;
}

bool OpenDisplay(ForcedDisplay forced) {
  int driver = gfx::kDetect, mode = 0;
  gfx::DetectGraph(driver, mode);
  Choice choice{};
  if (!FromDetected(driver, choice)) {
    std::fputs("Sorry... UNSUPPORTED VIDEO MODE\n", stdout);
    std::printf(" driver: %d  mode: %d\n", driver, mode);
    // The message appears either way, but a forced display lets start-up go on, as it fills the
    // still empty choice below.
    if (forced == ForcedDisplay::None) return false;
  }
  if (forced != ForcedDisplay::None) choice = FromForced(forced);
  globalSettings.displayKind = choice.kind;
  gfx::InitGraph(choice.driver, choice.mode);
  return true;
}

}  // namespace qlt
