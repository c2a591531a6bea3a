// A screen for toolkit tests: a headless test machine (optionally driven by an input script),
// the graphics mode of a display kind, the mouse, a colour scheme and the input object
// registered as "action".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "sound/input_object.h"
#include "toolkit/color_scheme.h"

namespace qlt::testing {

struct DisplayCase {
  int kind = 2;
  bool blackAndWhite = false;
  const char* tag = "";  // names gallery files and failing cases
};

// The display kinds the program knows, and kind 2 in black and white.
const std::vector<DisplayCase>& AllDisplays();

class ToolkitScreen {
 public:
  // `script`: input script text delivered one line per input poll; empty: no script.
  explicit ToolkitScreen(DisplayCase display = {}, const std::string& script = {});
  ~ToolkitScreen();
  ToolkitScreen(const ToolkitScreen&) = delete;
  ToolkitScreen& operator=(const ToolkitScreen&) = delete;

  pc::Machine& machine() { return scope_->machine(); }
  ColorScheme* scheme() { return scheme_; }
  InputState* input() { return input_; }
  int maxX() const;
  int maxY() const;

  // Places pop-ups: the input object's position.
  void SetPointer(int x, int y);
  // A left click counted by the mouse driver, seen at the next poll.
  void Click(int x, int y);
  void Key(uint8_t character, uint8_t scan = 0);

  // The frame buffer's pixels, and a fill of the screen with a pattern of colours so that a
  // restored area can be told from a cleared one.
  std::vector<uint8_t> Pixels();
  void FillBackdrop();
  // Writes the screen to QLT_BINARY_DIR/gallery/<name>.png and checks its kept checksum.
  void Snap(const std::string& name);

 private:
  std::unique_ptr<pc::MachineScope> scope_;
  ColorScheme* scheme_ = nullptr;
  InputState* input_ = nullptr;
};

// Changes into a folder for the life of the object (help files are read by plain name).
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& path);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::string previous_;
};

}  // namespace qlt::testing
