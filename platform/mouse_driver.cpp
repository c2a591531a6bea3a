// Interrupt 0x33 functions 0-5 of the virtual PC's mouse driver. Presses are counted as the host
// reports them, so a press made while the program is busy is still there at its next poll.
#include "platform/mouse_driver.h"

#include <algorithm>

namespace pc {

namespace {

enum class Function : uint16_t {
  Reset = 0,
  ShowCursor = 1,
  HideCursor = 2,
  PositionAndStatus = 3,
  SetPosition = 4,
  PressInfo = 5,
};

}  // namespace

void MouseDriver::Interrupt(MouseRegisters& regs) {
  if (!installed_) {
    // No driver: the reset reports its absence, everything else leaves the registers alone.
    if (regs.ax == uint16_t(Function::Reset)) regs.ax = 0;
    return;
  }
  switch (Function(regs.ax)) {
    case Function::Reset:
      reset_done_ = true;
      hide_count_ = -1;
      x_ = width_ / 2;
      y_ = height_ / 2;
      for (int b = 0; b < 2; ++b) presses_[b] = press_x_[b] = press_y_[b] = 0;
      regs.ax = 0xFFFF;
      regs.bx = 2;
      break;
    case Function::ShowCursor:
      if (hide_count_ < 0) ++hide_count_;
      break;
    case Function::HideCursor: --hide_count_; break;
    case Function::PositionAndStatus:
      regs.bx = uint16_t(buttons_);
      regs.cx = uint16_t(x_);
      regs.dx = uint16_t(y_);
      break;
    case Function::SetPosition:
      // The registers hold signed values: a negative coordinate clamps to 0.
      x_ = std::clamp<int>(int16_t(regs.cx), 0, width_ - 1);
      y_ = std::clamp<int>(int16_t(regs.dx), 0, height_ - 1);
      warped_ = true;
      break;
    case Function::PressInfo: {
      int button = regs.bx;
      regs.ax = uint16_t(buttons_);
      if (button > 1) {
        // A button this two-button driver does not have: never pressed.
        regs.bx = regs.cx = regs.dx = 0;
        break;
      }
      regs.bx = uint16_t(presses_[button]);
      regs.cx = uint16_t(press_x_[button]);
      regs.dx = uint16_t(press_y_[button]);
      presses_[button] = 0;
      break;
    }
    default: break;
  }
}

void MouseDriver::SetScreen(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  x_ = std::clamp(x_, 0, width_ - 1);
  y_ = std::clamp(y_, 0, height_ - 1);
  for (int b = 0; b < 2; ++b) {
    press_x_[b] = std::clamp(press_x_[b], 0, width_ - 1);
    press_y_[b] = std::clamp(press_y_[b], 0, height_ - 1);
  }
}

void MouseDriver::HostMove(int x, int y) {
  x_ = std::clamp(x, 0, width_ - 1);
  y_ = std::clamp(y, 0, height_ - 1);
}

void MouseDriver::HostButton(int button, bool down) {
  if (button < 0 || button > 1) return;
  int bit = 1 << button;
  if (down) {
    // A press counts once even if the host repeats the down state.
    if (!(buttons_ & bit)) {
      ++presses_[button];
      press_x_[button] = x_;
      press_y_[button] = y_;
    }
    buttons_ |= bit;
  } else {
    buttons_ &= ~bit;
  }
}

bool MouseDriver::TakeWarp() {
  bool warped = warped_;
  warped_ = false;
  return warped;
}

}  // namespace pc
