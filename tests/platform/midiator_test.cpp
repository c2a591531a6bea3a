// The serial MIDI interface driver on a pseudo-terminal: raw bytes both ways, reception only
// after start, the device's settings taken and given back, the driver's clock, and the failures
// a missing or wrong device gives.
#include <gtest/gtest.h>

#include <sys/ioctl.h>
#include <termios.h>

#include <chrono>
#include <thread>

#include "platform/machine.h"
#include "platform/midiator.h"
#include "tests/platform/pseudo_terminal.h"

namespace pc {
namespace {

using namespace std::chrono_literals;
using pty_support::PseudoTerminal;

// Received bytes travel through the kernel's terminal layer; give them a moment.
int ReceiveWithin(Midiator& driver, std::chrono::milliseconds timeout) {
  // The deadline is looked at only after a poll that found nothing, so even a zero timeout polls
  // once.
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Zero can mean "nothing" because a received byte comes with 0x100 added: 0x00 arrives as
    // 0x100, 0x3C as 0x13C.
    if (const int value = driver.Receive(); value != 0) return value;
    if (std::chrono::steady_clock::now() >= until) return 0;
    std::this_thread::sleep_for(1ms);
  }
}

// Each test makes its driver as a local, so the driver is destroyed before the terminal it has
// open and before the machine whose trace it may point to.
class MidiatorTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs on an empty slave path.
  void SetUp() override { ASSERT_TRUE(pty.ok()) << "no pseudo-terminal on this host"; }

  MachineScope scope{MachineConfig::TestMachine()};
  PseudoTerminal pty;
};

TEST_F(MidiatorTest, SendsAndReceivesRawBytes) {
  Midiator driver(pty.slave_path(), "", &scope.machine().trace());
  driver.SelectPort(1);
  ASSERT_TRUE(driver.Enable()) << driver.error();
  driver.Start();

  // Line feeds, carriage returns and 0xFF pass untouched: the device is raw.
  const std::vector<uint8_t> sent = {0x90, 0x0A, 0x0D, 0x00, 0xFF, 0x03};
  for (uint8_t byte : sent) driver.Send(2, byte);
  // Whole vectors are compared, so an added byte shows too: output processing would turn 0x0A into
  // 0x0D 0x0A.
  EXPECT_EQ(pty.Read(sent.size(), 2000ms), sent);
  EXPECT_FALSE(driver.TransmitterBusy());
  ASSERT_GE(scope.machine().trace().lines().size(), 1u);
  EXPECT_EQ(scope.machine().trace().lines().front().substr(2), "midiator 90");

  EXPECT_EQ(driver.Receive(), 0) << "nothing received yet";
  // A terminal in line mode would hold bytes back until a line end and take 0x04 as end of file;
  // raw mode must hand over all five.
  pty.Write({0x00, 0x3C, 0x0A, 0xF7, 0x04});
  EXPECT_EQ(ReceiveWithin(driver, 2000ms), 0x100) << "a received 0 differs from none";
  EXPECT_EQ(ReceiveWithin(driver, 2000ms), 0x13C);
  EXPECT_EQ(ReceiveWithin(driver, 2000ms), 0x10A);
  EXPECT_EQ(ReceiveWithin(driver, 2000ms), 0x1F7);
  EXPECT_EQ(ReceiveWithin(driver, 2000ms), 0x104);
  EXPECT_EQ(driver.Receive(), 0);

  driver.Disable();
  pty.Write({0x55});
  // The pause gives the byte time to arrive, so the 0 below does not merely come from asking too
  // early.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(driver.Receive(), 0) << "a disabled driver receives nothing";
}

TEST_F(MidiatorTest, ReceivesOnlyAfterStartAndStartDropsOlderInput) {
  Midiator driver("", pty.slave_path());
  driver.SelectPort(2);
  ASSERT_TRUE(driver.Enable()) << driver.error();
  pty.Write({0x11});
  // Wait until the byte is in the device's input queue.
  const int watch = open(pty.slave_path().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(watch, 0);
  int waiting = 0;
  for (int i = 0; i < 2000 && waiting == 0; ++i) {
    // FIONREAD counts the queued bytes without reading them, so 0x11 is still in the queue when
    // Start is called.
    ioctl(watch, FIONREAD, &waiting);
    if (waiting == 0) std::this_thread::sleep_for(1ms);
  }
  close(watch);
  ASSERT_EQ(waiting, 1);
  EXPECT_EQ(driver.Receive(), 0) << "not started";
  driver.Start();
  pty.Write({0x22});
  // The first value is 0x122 and not 0x111, which shows that Start emptied the queue.
  EXPECT_EQ(ReceiveWithin(driver, 2000ms), 0x122);
  EXPECT_EQ(driver.Receive(), 0);
}

TEST_F(MidiatorTest, TakesTheDeviceRawAtMidiAdapterSpeedAndGivesItBack) {
  // Terminal settings belong to the device, not to a descriptor, so this separate one sees what
  // the driver changes and later puts back.
  const int probe = open(pty.slave_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(probe, 0);
  struct termios before {};
  ASSERT_EQ(tcgetattr(probe, &before), 0);
  // The terminal must begin in line mode, or finding ICANON cleared below would prove nothing.
  ASSERT_TRUE(before.c_lflag & ICANON);

  Midiator driver(pty.slave_path(), "");
  driver.SelectPort(1);
  ASSERT_TRUE(driver.Enable()) << driver.error();
  struct termios during {};
  ASSERT_EQ(tcgetattr(probe, &during), 0);
  EXPECT_FALSE(during.c_lflag & (ICANON | ECHO));
  EXPECT_FALSE(during.c_oflag & OPOST);
  EXPECT_EQ(cfgetospeed(&during), B38400);

  driver.Disable();
  struct termios after {};
  ASSERT_EQ(tcgetattr(probe, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
  close(probe);
}

TEST_F(MidiatorTest, WaitsInDriverTicks) {
  // Neither path is needed: the tick and Wait work on a driver that was never enabled.
  Midiator driver("", "");
  EXPECT_EQ(driver.tick_us(), 54925) << "step 255: the PC's own 18.2 Hz tick";
  MachineClock& clock = scope.machine().clock();
  int64_t start = clock.now_us();
  driver.Wait(6);
  // Six ticks are 6 * 54925 = 329550 us; the expected value is that rounded to whole milliseconds.
  EXPECT_EQ(clock.now_us() - start, 330000);
  driver.SetTimerStep(127);
  start = clock.now_us();
  driver.Wait(2);
  // Step 127 gives a tick half as long, (127 + 1) / (255 + 1), so two of them last about 54925 us,
  // again 55000 in whole milliseconds.
  EXPECT_EQ(clock.now_us() - start, 55000);
}

TEST_F(MidiatorTest, EnableFailsWithAClearMessage) {
  struct Case {
    int port;
    std::string com1, com2;
    std::string message;
  };
  // Each row fails for its own reason. In the second, COM2 has a good path, which must not stand
  // in for COM1; in the last, /dev/null opens but has no terminal settings.
  const Case cases[] = {
      {3, pty.slave_path(), "", "MIDIator: no serial port selected"},
      {1, "", pty.slave_path(),
       "MIDIator: no serial device for COM1 (set QLT_COM1 to one, such as /dev/ttyUSB0)"},
      {2, "", "/nonexistent/ttyUSB9",
       "MIDIator: cannot open COM2 (/nonexistent/ttyUSB9): No such file or directory"},
      {1, "/dev/null", "", "MIDIator: COM1 (/dev/null) is not a serial device"},
  };
  for (const Case& c : cases) {
    Midiator driver(c.com1, c.com2);
    driver.SelectPort(c.port);
    EXPECT_FALSE(driver.Enable());
    EXPECT_EQ(driver.error(), c.message);
    EXPECT_FALSE(driver.enabled());
    driver.Send(0, 0x90);  // lost, harmlessly
    // A caller that waits for the transmitter to empty would loop forever if a port that never
    // opened answered busy.
    EXPECT_FALSE(driver.TransmitterBusy());
    EXPECT_EQ(driver.Receive(), 0);
  }
}

}  // namespace
}  // namespace pc
