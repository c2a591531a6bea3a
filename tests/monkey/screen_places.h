// Where things are on QLT's screen, for each of its three screen layouts: the menu bar, the list
// menus, the exercise panel, the options beside it. Read from the program's layout code and
// checked against snapshots (qlt_monkey --snaps DIR draws every modal state's way in).
#pragma once

#include <string>
#include <vector>

namespace monkey {

struct Point {
  int x = 0;
  int y = 0;
};

inline constexpr int kSummaryButtonsX[4] = {190, 268, 347, 425};

enum MenuEntry { kExercises, kOptions, kLevel, kProgress, kHelp, kQuit };

struct Layout {
  const char* name;  // "wide" (640 × 350), "hercules" (720 × 348), "two-colour" (640 × 200)
  int width;
  int height;
  int entryWidth;                     // the menu bar's six entries, from x = 4, 2 pixels apart
  int margin;                         // a list menu's frame: 1 on the two-colour screen, else 2
  int itemHeight;                     // a list item; neighbours share a border line
  Point replay, start, skip, answer;  // the exercise panel's buttons
  Point currentOptions;               // CURRENT OPTIONS ("opt inst" or "info button")
  Point exerciseButton;               // the two-colour title strip's button; x < 0 elsewhere
  int contextX, contextTop, contextBottom;  // the context options; contextX < 0: none
  Point volume, duration;                   // the sliders' knobs
  int summaryButtonsY;  // REPORT, PROGRESS, EXIT and NEXT under the summary (kSummaryButtonsX)
  int instrumentLeft, instrumentRight, instrumentTop, instrumentBottom;

  // The centre of a menu bar entry.
  Point Entry(MenuEntry entry) const;
  // The top left corner of the list an entry pulls down.
  Point BelowEntry(MenuEntry entry) const;
  // The centre (a little left of it) of item `k` of a list menu whose top left corner is `list`.
  Point Item(Point list, int k) const;
  // Points worth aiming random clicks at: every place above and spots of the instrument.
  std::vector<Point> HotSpots() const;
};

// The layout QLT chooses for a QLT_VIDEO value and its display option ("", "C", "E", "EM", "H",
// "V"); nullptr where QLT shows no screen (no graphics, an unsupported card not overridden).
const Layout* LayoutFor(const std::string& video, const std::string& display_option);

}  // namespace monkey
