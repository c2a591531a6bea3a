// The interrupt controllers as a program sees them: vectors, masks, end of interrupt, priority,
// the second controller and the IRQ 2 redirect, and delivery of requests raised on another
// thread at the program's own yield points.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/io_bus.h"
#include "platform/machine.h"
#include "platform/pic.h"

namespace pc {
namespace {

constexpr uint16_t kUnclaimedPort = 0x300;  // a port access is a yield point

class PicTest : public testing::Test {
 protected:
  // A handler that records its line and, when asked, ends the interrupt.
  void Hook(int line, bool end_of_interrupt = true) {
    SetInterruptVector(pic().VectorOf(line), [this, line, end_of_interrupt] {
      order.push_back(line);
      enabled_inside.push_back(pic().interrupts_enabled());
      if (!end_of_interrupt) return;
      if (line >= 8) PortOut(Pic::kSlaveCommand, Pic::kEndOfInterrupt);
      PortOut(Pic::kMasterCommand, Pic::kEndOfInterrupt);
    });
  }
  void Unmask(int line) {
    const uint16_t port = line < 8 ? Pic::kMasterData : Pic::kSlaveData;
    PortOut(port, static_cast<uint8_t>(PortIn(port) & ~(1u << (line % 8))));
  }
  uint8_t InService(uint16_t command_port) {
    PortOut(command_port, 0x0B);  // OCW3: read the in-service register
    const uint8_t isr = PortIn(command_port);
    PortOut(command_port, 0x0A);
    return isr;
  }
  Pic& pic() { return scope.machine().pic(); }

  MachineScope scope{MachineConfig::TestMachine()};
  std::vector<int> order;
  std::vector<bool> enabled_inside;
};

TEST_F(PicTest, VectorsMasksAndInitialisation) {
  EXPECT_EQ(pic().VectorOf(0), 0x08);
  EXPECT_EQ(pic().VectorOf(7), 0x0F);
  EXPECT_EQ(pic().VectorOf(8), 0x70);
  EXPECT_EQ(pic().VectorOf(15), 0x77);
  EXPECT_EQ(PortIn(Pic::kMasterData), 0xB8) << "the BIOS leaves timer, keyboard, cascade, floppy";
  EXPECT_EQ(PortIn(Pic::kSlaveData), 0xFD) << "and only the IRQ 2 redirect on the second";
  PortOut(Pic::kMasterData, 0x5A);
  PortOut(Pic::kSlaveData, 0xA5);
  EXPECT_EQ(PortIn(Pic::kMasterData), 0x5A);
  EXPECT_EQ(PortIn(Pic::kSlaveData), 0xA5);

  // ICW1 (cascade, ICW4 follows), ICW2 base 0x50, ICW3, ICW4; the mask is a mask again after.
  PortOut(Pic::kMasterCommand, 0x11);
  PortOut(Pic::kMasterData, 0x50);
  PortOut(Pic::kMasterData, 0x04);
  PortOut(Pic::kMasterData, 0x01);
  EXPECT_EQ(pic().VectorOf(3), 0x53);
  EXPECT_EQ(PortIn(Pic::kMasterData), 0x00) << "initialisation clears the mask";
  PortOut(Pic::kMasterData, 0xF7);
  EXPECT_EQ(PortIn(Pic::kMasterData), 0xF7);
  EXPECT_EQ(pic().VectorOf(3), 0x53);
}

TEST_F(PicTest, DeliversAtYieldPointsAndHoldsTheLineUntilEndOfInterrupt) {
  Hook(5, /*end_of_interrupt=*/false);
  Unmask(5);
  pic().Raise(5);
  EXPECT_TRUE(order.empty()) << "raising only latches";
  PortIn(kUnclaimedPort);
  ASSERT_EQ(order, std::vector<int>{5});
  EXPECT_FALSE(enabled_inside[0]) << "the handler runs with interrupts off";
  EXPECT_TRUE(pic().interrupts_enabled());
  EXPECT_EQ(InService(Pic::kMasterCommand), 0x20);

  pic().Raise(5);
  PortIn(kUnclaimedPort);
  scope.machine().InputPoll();
  EXPECT_EQ(order.size(), 1u) << "no second interrupt on a line in service";
  PortOut(Pic::kMasterCommand, Pic::kEndOfInterrupt);
  EXPECT_EQ(order.size(), 2u) << "the end of interrupt lets the latched request in";
  PortOut(Pic::kMasterCommand, 0x65);  // specific EOI for line 5
  EXPECT_EQ(InService(Pic::kMasterCommand), 0x00);
}

TEST_F(PicTest, MaskPriorityCountsAndTheInterruptFlag) {
  Hook(3);
  Hook(5);
  pic().Raise(5);
  pic().Raise(3);
  pic().Raise(3);
  PortIn(kUnclaimedPort);
  EXPECT_TRUE(order.empty()) << "masked lines are latched, not delivered";

  DisableInterrupts();
  Unmask(3);
  Unmask(5);
  EXPECT_TRUE(order.empty()) << "nothing is taken while the interrupt flag is clear";
  EnableInterrupts();
  EXPECT_EQ(order, (std::vector<int>{3, 3, 5})) << "each request counts; line 3 ranks above 5";
}

TEST_F(PicTest, HigherPriorityInServiceBlocksLowerLines) {
  Hook(3, /*end_of_interrupt=*/false);
  Hook(5);
  Unmask(3);
  Unmask(5);
  pic().Raise(3);
  pic().Raise(5);
  PortIn(kUnclaimedPort);
  EXPECT_EQ(order, std::vector<int>{3});
  PortOut(Pic::kMasterCommand, Pic::kEndOfInterrupt);
  EXPECT_EQ(order, (std::vector<int>{3, 5}));
}

TEST_F(PicTest, SecondControllerAndTheIrq2Redirect) {
  Hook(8);
  Unmask(8);
  pic().Raise(8);
  PortIn(kUnclaimedPort);
  EXPECT_EQ(order, std::vector<int>{8});
  PortOut(Pic::kMasterData, PortIn(Pic::kMasterData) | 0x04);  // cascade closed
  pic().Raise(8);
  PortIn(kUnclaimedPort);
  EXPECT_EQ(order.size(), 1u) << "lines 8-15 need the first controller's line 2 open";
  PortOut(Pic::kMasterData, PortIn(Pic::kMasterData) & ~0x04);
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(InService(Pic::kMasterCommand), 0);
  EXPECT_EQ(InService(Pic::kSlaveCommand), 0);

  // A program hooking vector 0x0A for IRQ 2 hears a card on IRQ 2 through the BIOS's IRQ 9.
  int irq2_calls = 0;
  SetInterruptVector(0x0A, [&] {
    ++irq2_calls;
    PortOut(Pic::kMasterCommand, Pic::kEndOfInterrupt);
  });
  pic().Raise(2);
  pic().Raise(2);
  PortIn(kUnclaimedPort);
  EXPECT_EQ(irq2_calls, 2);
  EXPECT_EQ(InService(Pic::kMasterCommand), 0);
  EXPECT_EQ(InService(Pic::kSlaveCommand), 0);
}

TEST_F(PicTest, BiosHandlersEndInterruptsNobodyHooked) {
  pic().Raise(6);  // open by default, no program handler
  pic().Raise(6);
  PortIn(kUnclaimedPort);
  EXPECT_EQ(InService(Pic::kMasterCommand), 0);
  Unmask(12);
  pic().Raise(12);
  PortIn(kUnclaimedPort);
  EXPECT_EQ(InService(Pic::kMasterCommand), 0);
  EXPECT_EQ(InService(Pic::kSlaveCommand), 0);
}

TEST_F(PicTest, RequestsFromAnotherThreadRunOnTheProgramThread) {
  constexpr int kRequests = 2000;
  int calls = 0;  // plain int: only the program's thread may touch it
  bool all_on_program_thread = true;
  const std::thread::id program_thread = std::this_thread::get_id();
  SetInterruptVector(pic().VectorOf(7), [&] {
    ++calls;
    all_on_program_thread = all_on_program_thread && std::this_thread::get_id() == program_thread;
    PortOut(Pic::kMasterCommand, Pic::kEndOfInterrupt);
  });
  Unmask(7);
  std::thread device([this] {
    for (int i = 0; i < kRequests; ++i) pic().Raise(7);
  });
  for (int spins = 0; calls < kRequests && spins < 10000000; ++spins) scope.machine().InputIdle();
  device.join();
  scope.machine().InputPoll();
  EXPECT_EQ(calls, kRequests);
  EXPECT_TRUE(all_on_program_thread);
}

}  // namespace
}  // namespace pc
