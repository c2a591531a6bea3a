// The three layouts' places.
#include "screen_places.h"

namespace monkey {
namespace {

// The menu bar starts at (1, 24) with a 1-pixel frame and 2-pixel gaps; its entries are 16
// pixels high and the lists open right below it, at y = 46.
constexpr int kEntryLeft = 4;
constexpr int kEntryY = 35;
constexpr int kListTop = 46;

// The values fill Layout's fields by position, so a field added or moved in the struct must be
// added or moved in all three tables.
const Layout kWide{"wide",     640,       350,       103,      2,   14, {36, 166}, {36, 181},
                   {36, 197},  {36, 212}, {545, 61}, {-1, -1}, 545, 79, 146,       {507, 175},
                   {586, 175}, 238,       16,        624,      240, 335};

const Layout kHercules{"hercules", 720,       348,       116,      2,   14, {36, 166}, {36, 181},
                       {36, 197},  {36, 212}, {580, 61}, {-1, -1}, 580, 79, 146,       {525, 175},
                       {645, 175}, 238,       24,        690,      237, 340};

const Layout kTwoColour{"two-colour", 640,       200,       103,      1,   12, {36, 62}, {36, 77},
                        {36, 92},     {36, 107}, {555, 57}, {320, 9}, -1,  0,  0,        {510, 85},
                        {586, 85},    164,       16,        624,      130, 195};

}  // namespace

Point Layout::Entry(MenuEntry entry) const {
  // On the wide layout the step is 105, so kOptions gives x = 4 + 105 + 51 = 160.
  return {kEntryLeft + entry * (entryWidth + 2) + entryWidth / 2, kEntryY};
}

Point Layout::BelowEntry(MenuEntry entry) const {
  return {kEntryLeft + entry * (entryWidth + 2), kListTop};
}

Point Layout::Item(Point list, int k) const {
  // Items step by itemHeight - 1 because of the shared border line. On the wide layout, item 2 of
  // a list at (4, 46) is at (32, 83): 46 + 4 + 7 + 2 * 13.
  return {list.x + 2 * margin + 24, list.y + 2 * margin + itemHeight / 2 + k * (itemHeight - 1)};
}

std::vector<Point> Layout::HotSpots() const {
  std::vector<Point> spots;
  for (int e = kExercises; e <= kQuit; ++e) spots.push_back(Entry(static_cast<MenuEntry>(e)));
  for (const Point& p : {replay, start, skip, answer, currentOptions, volume, duration}) {
    spots.push_back(p);
  }
  if (exerciseButton.x >= 0) spots.push_back(exerciseButton);
  for (int x : kSummaryButtonsX) spots.push_back({x, summaryButtonsY});
  if (contextX >= 0) {
    // One point every 12 pixels: 83, 95 and so on to 143 on the wide layout.
    for (int y = contextTop + 4; y < contextBottom; y += 12) spots.push_back({contextX, y});
  }
  const int across = instrumentRight - instrumentLeft;
  for (int i = 0; i < 8; ++i) {
    // The middles of eight equal strips, alternately 20 pixels above and below the instrument's
    // middle line. On the wide layout x runs from 54 to 586, and y is 267 or 307.
    spots.push_back({instrumentLeft + across * (2 * i + 1) / 16,
                     (instrumentTop + instrumentBottom) / 2 + (i % 2 ? 20 : -20)});
  }
  return spots;
}

const Layout* LayoutFor(const std::string& video, const std::string& display_option) {
  // Tested before the display option, so no option brings up a layout without a graphics card.
  if (video == "none") return nullptr;  // "No graphics driver detected."
  // From here the option outranks the card: "C" on a vga gives the two-colour layout, and "E"
  // gives even an ega64k the wide one. An empty option falls through to the card's own layout.
  if (display_option == "C") return &kTwoColour;
  if (display_option == "E" || display_option == "EM" || display_option == "V") return &kWide;
  if (display_option == "H") return &kHercules;
  if (video == "vga" || video == "ega" || video == "egamono") return &kWide;
  if (video == "cga" || video == "mcga" || video == "att") return &kTwoColour;
  if (video == "hercules") return &kHercules;
  return nullptr;  // ega64k: "Sorry... UNSUPPORTED VIDEO MODE"
}

}  // namespace monkey
