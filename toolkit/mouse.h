// The program's mouse layer over the resident mouse driver (interrupt 0x33): find the driver,
// hide and show the cursor around drawing, move it, and report buttons, position and presses.
#pragma once

#include <cstdint>

namespace qlt {

extern int16_t mousePresent;

int16_t MouseInit();
void MouseHide();
void MouseShow();
void MouseMoveTo(int16_t x, int16_t y);
// button: 0 left, 1 right, 2 either.
int16_t MouseButtonDown(int16_t button);
void MousePosition(int16_t& x, int16_t& y);
// Presses of the button since the previous call for it; x, y get the last press's position.
int16_t MousePressInfo(int16_t button, int16_t& x, int16_t& y);

// Hides the cursor for a scope: every drawing routine wraps its drawing in one.
class HiddenMouse {
 public:
  HiddenMouse() { MouseHide(); }
  ~HiddenMouse() { MouseShow(); }
  HiddenMouse(const HiddenMouse&) = delete;
  HiddenMouse& operator=(const HiddenMouse&) = delete;
};

}  // namespace qlt
