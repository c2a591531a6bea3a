// The mouse driver of the virtual PC, as software interrupt 0x33 functions 0-5 offer it: press
// counters and last-press positions kept between polls, positions in screen pixels, a hide
// counter. Host input (window or input script) drives it through the Host* calls.
#pragma once

#include <cstdint>

namespace pc {

struct MouseRegisters {
  uint16_t ax = 0;
  uint16_t bx = 0;
  uint16_t cx = 0;
  uint16_t dx = 0;
};

class MouseDriver {
 public:
  explicit MouseDriver(bool installed) : installed_(installed) {}

  // Interrupt 0x33: function in ax; results in the registers as the driver gives them.
  void Interrupt(MouseRegisters& regs);

  // The screen the driver works in (set when a graphics mode opens).
  void SetScreen(int width, int height);

  // Host side.
  void HostMove(int x, int y);
  void HostButton(int button, bool down);  // 0 left, 1 right

  bool installed() const { return installed_; }
  int x() const { return x_; }
  int y() const { return y_; }
  bool cursor_visible() const { return installed_ && hide_count_ >= 0 && reset_done_; }
  bool button_down(int button) const { return (buttons_ >> button) & 1; }
  // Presses the program has not asked for yet (function 5).
  bool has_presses() const { return presses_[0] > 0 || presses_[1] > 0; }
  // True once after the program moved the pointer (function 4), for the host pointer.
  bool TakeWarp();

 private:
  bool installed_;
  bool reset_done_ = false;
  int width_ = 640;
  int height_ = 350;
  int x_ = 0;
  int y_ = 0;
  int buttons_ = 0;
  int hide_count_ = -1;  // 0: shown; the reset hides the cursor
  int presses_[2] = {0, 0};
  int press_x_[2] = {0, 0};
  int press_y_[2] = {0, 0};
  bool warped_ = false;
};

}  // namespace pc

namespace pc {
// Software interrupt 0x33 on the current machine; functions 3 and 5 are input polls.
void MouseInt33(MouseRegisters& regs);
}  // namespace pc
