// Pictures of the main screen on every display kind with each exercise chosen through the
// Exercises pull-down, written to the build folder's gallery/ for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/display.h"
#include "tests/support/gallery.h"
#include "tests/support/qlt_run.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

struct GalleryChoice {
  const char* tag;
  int item;       // in the Exercises list
  int chordSize;  // in the list of chord sizes; -1: none
};

const GalleryChoice kChoices[] = {
    {"single_note", 0, -1}, {"melody", 1, -1},      {"interval", 2, -1},      {"triads", 3, 0},
    {"sevenths", 3, 1},     {"ninths", 3, 2},       {"elevenths", 3, 3},      {"thirteenths", 3, 4},
    {"scale", 4, -1},       {"interval_id", 5, -1}, {"triads_id", 6, 0},      {"sevenths_id", 6, 1},
    {"ninths_id", 6, 2},    {"elevenths_id", 6, 3}, {"thirteenths_id", 6, 4}, {"scale_id", 7, -1},
};

pc::VideoCard CardOf(int kind) {
  switch (kind) {
    case 0: return pc::VideoCard::Hercules;
    case 1: return pc::VideoCard::Cga;
    case 3: return pc::VideoCard::EgaMono;
    default: return pc::VideoCard::Vga;
  }
}

// Lists open at (4, 46) below the Exercises entry; their items start 2 margins inside and lie
// one item height minus one apart (margin 1 and items 12 high on the two-colour screen).
std::string ChooseScript(const GalleryChoice& c, int kind) {
  const int m = kind == 1 ? 1 : 2;
  const int step = 8 + 2 * m + 1;
  auto click = [](int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
  };
  const int x = 40;
  const int y = 46 + 2 * m + step * c.item + step / 2;
  std::string script = click(55, 34) + click(x, y);
  if (c.chordSize >= 0) script += click(x + 2 * m + 10, y + 2 * m + step * c.chordSize + step / 2);
  return script + "wait 10\n";
}

TEST(Gallery, MainScreenWithEachExercise) {
  for (const testing::DisplayCase& display : testing::AllDisplays()) {
    for (const GalleryChoice& c : kChoices) {
      SCOPED_TRACE(std::string(display.tag) + " " + c.tag);
      std::vector<std::string> words = {"U"};
      if (display.blackAndWhite) words.push_back("B");
      const std::string name = std::string("main_") + display.tag + "_" + c.tag;
      const auto result = testing::RunQltScripted(
          words, ChooseScript(c, display.kind),
          [&](pc::MachineConfig& config) { config.video = CardOf(display.kind); },
          [&](pc::Machine& machine) { testing::SnapGallery(machine.screen(), name); });
      EXPECT_EQ(result.status, 3);
    }
  }
}

}  // namespace
}  // namespace qlt
