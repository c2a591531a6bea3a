// Our driver for a serial MIDI interface with four outputs on COM1 or COM2. The serial ports are
// host devices named by the machine settings QLT_COM1 and QLT_COM2: a USB serial adapter, a
// real port, or a pseudo-terminal.
//
// The device is opened raw (no line editing, no echo, 8 bits, no flow control) and non-blocking,
// at 38400 baud when it accepts that speed: a USB serial MIDI adapter usually maps 38400 to
// MIDI's 31250, as the interface's own PC card did. The output a byte goes to is signalled on the
// modem lines before the byte is sent: RTS carries bit 0 of the output number and DTR bit 1
// (output 0: both low ... output 3: both high); a device without modem lines (a pseudo-terminal)
// ignores them. Received bytes are moved from the device into a 32 KiB ring whenever the driver
// is asked for one and handed out oldest first; what does not fit waits in the device.
//
// The driver's clock: its tick is (step + 1) x 256 counts of the PC's 1.193182 MHz timer, so the
// step 255 (the default) gives the PC's own tick of about 55 ms. Waits are counted in ticks.
#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>

namespace pc {

class Trace;

class Midiator {
 public:
  static constexpr size_t kReceiveRingBytes = 32 * 1024;
  static constexpr int kOutputs = 4;
  static constexpr int kDefaultTimerStep = 255;

  // The devices behind COM1 and COM2 (empty: none); sent bytes go to the trace when one is given.
  Midiator(std::string com1_path, std::string com2_path, Trace* trace = nullptr);
  ~Midiator();
  Midiator(const Midiator&) = delete;
  Midiator& operator=(const Midiator&) = delete;

  // Releases the serial device (restoring its settings) and stops reception.
  void Disable();
  // 1 or 2; any other value leaves no port selected.
  void SelectPort(int com_port);
  // Takes over the selected port's device. False, with error() saying why, when there is none
  // or it cannot be opened as a serial device.
  bool Enable();
  const std::string& error() const { return error_; }
  bool enabled() const { return fd_ >= 0; }

  void Wait(int ticks);
  void SetTimerStep(int step);  // 0-255
  int tick_us() const;
  // Clears the buffers (the driver's and the device's) and starts reception.
  void Start();

  // Sends a byte to output 0-3. Without an enabled device the byte is lost.
  void Send(int output, uint8_t byte);
  // True while sent bytes have not left the host yet.
  bool TransmitterBusy();
  // 0 when nothing was received, else 0x100 | the oldest received byte.
  int Receive();

 private:
  void SelectOutput(int output);
  bool FlushUnsent();
  void FillRing();

  std::array<std::string, 2> device_paths_;
  Trace* trace_ = nullptr;
  int com_port_ = 0;
  int fd_ = -1;
  struct termios saved_mode_ {};
  bool mode_saved_ = false;
  int timer_step_ = kDefaultTimerStep;
  bool receiving_ = false;
  int current_output_ = -1;
  std::string error_;
  std::deque<uint8_t> unsent_;  // bytes the device would not take yet
  std::array<uint8_t, kReceiveRingBytes> ring_{};
  size_t ring_head_ = 0;
  size_t ring_count_ = 0;
};

}  // namespace pc
