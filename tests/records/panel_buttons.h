// Where the buttons of the records' dialogues lie, found on throwaway panels on the test screen
// (sixteen colours), for the scripts that click them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qlt::testing {

struct Point {
  int x = 0, y = 0;
};

// The script line of a left click at (x, y).
std::string Click(int x, int y);

// YES and NO of a YES/NO panel with these lines opened at the point.
std::pair<Point, Point> YesNoButtons(std::vector<const char*> lines, Point at);

// OK of a message with these lines opened at the point.
Point OkButton(std::vector<const char*> lines, Point at);

// The post-exercise panel's buttons for these summary lines (the panel's place follows from
// its text's size alone).
struct SummaryButtons {
  Point report, progress, exit, next;
};
SummaryButtons SummaryPanelButtons(const std::vector<std::string>& lines);

}  // namespace qlt::testing
