// For the instrument tests: a screen of one display kind whose input object can pretend the
// mouse button is held (and look at the screen meanwhile), and the pixel helpers the tests read
// the instruments' pictures with.
#pragma once

#include <functional>
#include <string>

#include "tests/toolkit/toolkit_screen.h"

namespace qlt::testing {

class InstrumentScreen : public ToolkitScreen {
 public:
  explicit InstrumentScreen(DisplayCase display = {}, const std::string& script = {});
  ~InstrumentScreen();

  // The next `asks` questions "BUTTON DOWN" to the input object answer 1 (the button is held),
  // the first of them running `whileHeld`; later ones answer what the mouse driver says.
  void HoldButton(int asks, std::function<void()> whileHeld = {});
  // How often "BUTTON DOWN" was asked since the screen was made.
  int buttonAsks() const;

  // The value the frame buffer holds for a colour (monochrome modes keep 0 or 1).
  int Ink(int colour);
  int Pixel(int x, int y);
  // The pointer position and a pending left press there, as the main loop hands it on.
  void PressAt(int x, int y);
  // Notes the PC speaker (the device of a machine with no sound selected) started since the
  // last call.
  std::vector<int> TakeNotes();

 private:
  size_t traceRead_ = 0;
};

}  // namespace qlt::testing
