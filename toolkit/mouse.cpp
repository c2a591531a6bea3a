// The mouse layer: each operation is one call of the driver's interrupt.
#include "toolkit/mouse.h"

#include "core/global_settings.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/memory.h"
#include "platform/mouse_driver.h"

namespace qlt {

// Wraps the mouse driver's numbered functions, passing registers in and out through Call.
// MouseInit must run first: it sets this flag, and hiding, showing, moving and reading the
// position do nothing while it is 0.
int16_t mousePresent = 0;

namespace {

pc::MouseRegisters Call(uint16_t function, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  pc::MouseRegisters regs{function, bx, cx, dx};
  pc::MouseInt33(regs);
  return regs;
}

}  // namespace

int16_t MouseInit() {
  mousePresent = 1;
  if (Call(0).ax == 0) {
    mousePresent = 0;
    return 0;
  }
  if (globalSettings.displayKind == kHerculesMono) {
    // The driver learns the Hercules graphics screen from the BIOS video mode byte.
    pc::Machine::Current().memory().Poke(pc::bios::kDataSegment, pc::bios::kVideoModeOffset, 6);
    // A second reset, so the driver sees the mode byte just written.
    Call(0);
  }
  return 1;
}

void MouseHide() {
  // The driver counts hides, so nested HiddenMouse scopes need one show for each hide.
  if (mousePresent) Call(2);
}

void MouseShow() {
  if (mousePresent) Call(1);
}

void MouseMoveTo(int16_t x, int16_t y) {
  if (mousePresent) Call(4, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}

int16_t MouseButtonDown(int16_t button) {
  const uint16_t buttons = Call(3).bx;
  // Bit 0 is left and bit 1 right: with only the right button down, buttons is 2 and this answers
  // 1.
  if (button == 2) return (buttons & 3) != 0 ? 1 : 0;
  return (buttons >> button) & 1;
}

void MousePosition(int16_t& x, int16_t& y) {
  if (!mousePresent) return;
  const pc::MouseRegisters regs = Call(3);
  x = static_cast<int16_t>(regs.cx);
  y = static_cast<int16_t>(regs.dx);
  // The driver counts 640 columns on a 320-wide screen, so 500 becomes 250.
  if (gfx::GetMaxX() == 319) x = static_cast<int16_t>(x / 2);
}

int16_t MousePressInfo(int16_t button, int16_t& x, int16_t& y) {
  const pc::MouseRegisters regs = Call(5, static_cast<uint16_t>(button));
  x = static_cast<int16_t>(regs.cx);
  y = static_cast<int16_t>(regs.dx);
  return static_cast<int16_t>(regs.bx);
}

}  // namespace qlt
