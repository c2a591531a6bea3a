// Button places of the records' dialogues, from throwaway panels.
#include "tests/records/panel_buttons.h"

#include "records/post_exercise_panel.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/ok_panel.h"
#include "toolkit/yes_no_panel.h"

namespace qlt::testing {
namespace {

// Where a script clicks a button: a little inside its top-left corner.
Point On(const Object* button) { return Point{button->x + 5, button->y + 3}; }

}  // namespace

// The line ends in a newline, so the results of several calls can be joined straight into a
// script: Click(105, 53) gives "click 105 53" and a line break.
std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::pair<Point, Point> YesNoButtons(std::vector<const char*> lines, Point at) {
  // The panel gets a bare pointer without a count, so a null pointer has to end the list. The
  // vector is the function's own copy; the caller's stays as it was.
  lines.push_back(nullptr);
  ToolkitScreen probe;
  auto* panel = Send(YesNoPanelProc, msg::kCreate, "warning", at.x, at.y, lines.data(), 1,
                     probe.scheme(), nullptr)
                    .As<YesNoPanel>();
  // The buttons hang on the bar behind the panel's pair, not on the panel itself. YES is the bar's
  // okButton, NO its cancelButton.
  const auto* bar = static_cast<const OkCancelBar*>(panel->pair);
  // Taken by value before the panel is destroyed: a button at (100, 50) gives the point (105, 53).
  const std::pair<Point, Point> buttons{On(bar->okButton), On(bar->cancelButton)};
  Send(YesNoPanelProc, msg::kDestroy, panel);
  return buttons;
}

Point OkButton(std::vector<const char*> lines, Point at) {
  lines.push_back(nullptr);
  ToolkitScreen probe;
  auto* panel =
      Send(OkPanelProc, msg::kCreate, "warning", at.x, at.y, lines.data(), probe.scheme(), nullptr)
          .As<OkPanel>();
  const Point ok = On(panel->okButton);
  Send(OkPanelProc, msg::kDestroy, panel);
  return ok;
}

SummaryButtons SummaryPanelButtons(const std::vector<std::string>& lines) {
  ToolkitScreen probe;
  // The table borrows the strings' characters, so the lines must outlive the panel, which is gone
  // before this returns.
  std::vector<const char*> table;
  for (const std::string& line : lines) table.push_back(line.c_str());
  table.push_back(nullptr);
  auto* panel = Send(PostExercisePanelProc, msg::kCreate, "post ex menu", 150,
                     probe.maxY() / 2 - 25, table.data(), probe.scheme(), nullptr)
                    .As<PostExercisePanel>();
  // The order here must follow SummaryButtons' fields: all four are Points, so a swap would still
  // compile.
  const SummaryButtons buttons{On(panel->report), On(panel->progress), On(panel->exit),
                               On(panel->next)};
  Send(PostExercisePanelProc, msg::kDestroy, panel);
  return buttons;
}

}  // namespace qlt::testing
