// The mouse driver's interrupt functions as the program sees them: reset, the hide counter,
// button state, press counting between polls, and clamping of positions to the screen.
#include <gtest/gtest.h>

#include "platform/mouse_driver.h"

namespace pc {
namespace {

// Feeds a mouse driver host events through HostMove and HostButton and checks what the program
// gets back through Interrupt. Call puts the function number in ax and returns the registers as
// the driver left them. The fixture's driver is installed and freshly reset, so the test of an
// absent mouse builds its own. Press counts and warp requests are used up by reading them, so the
// order of calls within a test matters.
class MouseTest : public ::testing::Test {
 protected:
  MouseTest() {
    // The screen size comes before the reset because the reset centres the pointer in it: 640 x
    // 350 gives 320, 175.
    mouse.SetScreen(640, 350);
    Call(0);
  }

  MouseRegisters Call(uint16_t function, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    MouseRegisters regs{function, bx, cx, dx};
    mouse.Interrupt(regs);
    return regs;
  }

  MouseDriver mouse{true};
};

TEST_F(MouseTest, ResetAnswersInstalledCentresHidesAndClearsCounters) {
  mouse.HostMove(10, 20);
  mouse.HostButton(0, true);
  mouse.HostButton(0, false);
  Call(1);
  // The cursor must be showing here, or finding it hidden after the reset would prove nothing.
  ASSERT_TRUE(mouse.cursor_visible());

  MouseRegisters reset = Call(0);
  EXPECT_EQ(reset.ax, 0xFFFF);
  EXPECT_EQ(reset.bx, 2);
  EXPECT_FALSE(mouse.cursor_visible());
  MouseRegisters pos = Call(3);
  EXPECT_EQ(pos.cx, 320);
  EXPECT_EQ(pos.dx, 175);
  EXPECT_EQ(Call(5, 0).bx, 0) << "a press before the reset must not be reported after it";
  Call(1);
  EXPECT_TRUE(mouse.cursor_visible());
}

TEST(MouseAbsentTest, NoDriverAnswersZeroToResetAndLeavesOtherCallsAlone) {
  MouseDriver mouse(false);
  mouse.SetScreen(640, 350);
  MouseRegisters reset{0, 7, 7, 7};
  mouse.Interrupt(reset);
  // The call number and the "no mouse" answer are both 0, so ax simply stays as it was; an
  // installed driver changes it to 0xFFFF.
  EXPECT_EQ(reset.ax, 0);

  mouse.HostMove(100, 100);
  mouse.HostButton(0, true);
  for (uint16_t function : {1, 2, 3, 4, 5}) {
    // Distinct values in the registers reveal any write, even though a move and a press were just
    // offered to report.
    MouseRegisters regs{function, 0x1111, 0x2222, 0x3333};
    mouse.Interrupt(regs);
    EXPECT_EQ(regs.ax, function);
    EXPECT_EQ(regs.bx, 0x1111);
    EXPECT_EQ(regs.cx, 0x2222);
    EXPECT_EQ(regs.dx, 0x3333);
  }
  EXPECT_FALSE(mouse.cursor_visible());
  // Function 4 was among the calls above, and without a driver it must not ask for a warp.
  EXPECT_FALSE(mouse.TakeWarp());
}

TEST_F(MouseTest, HideCounterNestsAndShowStopsAtZero) {
  struct Step {
    uint16_t function;
    bool visible_after;
  };
  // After the reset the counter is -1 (hidden).
  const Step steps[] = {
      {1, true},               // -1 -> 0
      {2, false}, {2, false},  // 0 -> -2
      {1, false}, {1, true},   // nested pair balanced
      {1, true},               // an extra show stays at 0 ...
      {2, false},              // ... so one hide hides again
      {1, true},
  };
  // The steps share one driver, so each starts from the counter the step before it left.
  for (const Step& step : steps) {
    Call(step.function);
    EXPECT_EQ(mouse.cursor_visible(), step.visible_after) << "after function " << step.function;
  }
}

TEST_F(MouseTest, ButtonStatusReportsEitherButton) {
  struct Case {
    bool left;
    bool right;
    uint16_t bits;
  };
  for (const Case& c :
       {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 3}}) {
    mouse.HostButton(0, c.left);
    mouse.HostButton(1, c.right);
    EXPECT_EQ(Call(3).bx, c.bits);
    // Although bx asks about the left button, ax carries both: with only the right one held it is
    // 2.
    EXPECT_EQ(Call(5, 0).ax, c.bits) << "press information answers the buttons held now";
  }
}

TEST_F(MouseTest, PressesMadeWhileBusyAreCountedWithTheirPositions) {
  // Two left clicks between polls; the pointer moves on after each press.
  mouse.HostMove(10, 11);
  mouse.HostButton(0, true);
  mouse.HostMove(30, 31);
  mouse.HostButton(0, false);
  mouse.HostMove(50, 51);
  mouse.HostButton(0, true);
  mouse.HostMove(70, 71);
  mouse.HostButton(0, false);

  // Asking about the right button first also shows that this does not use up the left button's
  // count.
  MouseRegisters right = Call(5, 1);
  EXPECT_EQ(right.bx, 0) << "only the left button was pressed";
  MouseRegisters left = Call(5, 0);
  EXPECT_EQ(left.ax, 0);
  EXPECT_EQ(left.bx, 2);
  // The position is that of the latest press, 50, 51, not the first at 10, 11 or the pointer's
  // present 70, 71.
  EXPECT_EQ(left.cx, 50);
  EXPECT_EQ(left.dx, 51);
  EXPECT_EQ(Call(5, 0).bx, 0) << "the count restarts after each call for that button";

  mouse.HostButton(1, true);
  mouse.HostButton(1, false);
  EXPECT_EQ(Call(5, 1).bx, 1);
  EXPECT_EQ(Call(5, 0).bx, 0) << "right presses are not left presses";
}

TEST_F(MouseTest, PositionsClampToTheScreen) {
  struct Case {
    int16_t x, y;
    uint16_t want_x, want_y;
  };
  const Case cases[] = {
      {-5, 10, 0, 10},      {700, 400, 639, 349}, {639, 349, 639, 349},
      {640, 350, 639, 349}, {-1, -1, 0, 0},       {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A negative coordinate travels as its 16-bit pattern: -5 becomes 0xFFFB, and read as unsigned
    // 65531 it would clamp to 639 instead of 0.
    Call(4, 0, uint16_t(c.x), uint16_t(c.y));
    MouseRegisters pos = Call(3);
    EXPECT_EQ(pos.cx, c.want_x) << "function 4 x " << c.x;
    EXPECT_EQ(pos.dx, c.want_y) << "function 4 y " << c.y;
    mouse.HostMove(c.x, c.y);
    EXPECT_EQ(mouse.x(), c.want_x) << "host x " << c.x;
    EXPECT_EQ(mouse.y(), c.want_y) << "host y " << c.y;
  }

  // A smaller screen pulls the pointer and the last press inside it.
  mouse.HostMove(700, 345);
  // The press is stored at the clamped 639, 345; cutting the height to 200 must then bring both
  // the pointer's y and the stored one to 199.
  mouse.HostButton(0, true);
  mouse.SetScreen(640, 200);
  EXPECT_EQ(mouse.y(), 199);
  MouseRegisters press = Call(5, 0);
  EXPECT_EQ(press.cx, 639);
  EXPECT_EQ(press.dx, 199);
}

TEST_F(MouseTest, OnlyTheProgramsMoveAsksForAHostWarp) {
  mouse.HostMove(5, 5);
  EXPECT_FALSE(mouse.TakeWarp());
  Call(4, 0, 100, 120);
  EXPECT_TRUE(mouse.TakeWarp());
  EXPECT_FALSE(mouse.TakeWarp()) << "the warp is taken once";
  // Taking the warp clears only the request; the position set by function 4 stays.
  EXPECT_EQ(mouse.x(), 100);
  EXPECT_EQ(mouse.y(), 120);
}

}  // namespace
}  // namespace pc
