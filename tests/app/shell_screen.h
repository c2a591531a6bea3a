// The application shell's main screen on a test machine: the colour scheme, the option set,
// the menu bar, the description and the option buttons created as at start, with sixteen test
// exercises whose set-up procedures count their calls, and the main loop run on an input script.
#pragma once

#include <array>
#include <string>

#include "core/option_set_record.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/text_table.h"

namespace qlt::testing {

// The test exercises' option items: labels and the count of clicks on each item.
extern const char* const kTestItemLabels[];
extern int testItemClicks[3];
// Calls of each test exercise's set-up procedure.
extern std::array<int, 16> setupCalls;
// Ten lines of 54 characters, as the description of every exercise has.
extern const char* const kTestDescription[];

class ShellScreen {
 public:
  explicit ShellScreen(DisplayCase display = {}, const std::string& script = {});
  ~ShellScreen();
  ShellScreen(const ShellScreen&) = delete;
  ShellScreen& operator=(const ShellScreen&) = delete;

  ToolkitScreen& screen() { return screen_; }
  OptionSet* config() { return config_; }
  // Draws the screen as the program does at start.
  void ShowAll();
  // The main loop until QUIT (answers 0) or until the script has run out (3).
  int RunMainLoop();

 private:
  ToolkitScreen screen_;
  OptionSet* config_ = nullptr;
};

struct Point {
  int x = 0;
  int y = 0;
};
// The middle of YES (or NO) of the question with these lines when it opens at (x, y).
Point AnswerButton(int x, int y, TextTable lines, bool yes);

}  // namespace qlt::testing
