// The AT's pair of 8259 interrupt controllers (ports 0x20/0x21 and 0xA0/0xA1) and the hardware
// interrupt vectors, whose handlers are C++ callables run on the program's own thread.
//
// How an interrupt travels: a device raises its line from any thread (a host MIDI callback, a
// test); Raise only latches the request under a lock. Service, which the machine calls at its
// yield points (every PortIn/PortOut, input polls and idles, reads of the time of day, pauses)
// and which EnableInterrupts calls, delivers what is deliverable: the CPU's interrupt flag is
// set, the line is unmasked, and no line of equal or higher priority is in service (fully nested
// mode: 0 highest, the second controller's lines 8-15 at the rank of line 2, then 3-7). The
// handler of the line's vector runs with the interrupt flag cleared, as after a real interrupt
// entry, and the line stays in service until the handler writes an end of interrupt (0x20 to
// port 0x20, and to 0xA0 for lines 8-15), so a line never nests with itself. A handler thus runs
// between two of the program's "instructions" and shares no data with another thread.
//
// Requests are counted, not just latched: a device that raises once per received byte gets one
// interrupt per byte, as a card that drops and re-raises its line after each read does.
//
// Wiring as on an AT: the second controller cascades into line 2 of the first, so a card set to
// IRQ 2 arrives at line 9 (Raise(2) raises line 9). The BIOS handler on vector 0x71 ends the
// interrupt on the second controller and calls vector 0x0A, so a program that hooks vector 0x0A
// for IRQ 2 works unchanged. Every other vector starts with a BIOS handler that just ends the
// interrupt. Vectors are 8 + line for lines 0-7 and 0x70 + (line - 8) for lines 8-15, unless a
// program reprograms a controller's base with an initialisation sequence (ICW1-ICW4).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/io_bus.h"

namespace pc {

using InterruptHandler = std::function<void()>;

class Pic : public IoDevice {
 public:
  static constexpr uint16_t kMasterCommand = 0x20, kMasterData = 0x21;
  static constexpr uint16_t kSlaveCommand = 0xA0, kSlaveData = 0xA1;
  static constexpr uint8_t kEndOfInterrupt = 0x20;
  static constexpr int kLines = 16;

  Pic();

  bool Claims(uint16_t port) const override;
  uint8_t Read(uint16_t port) override;
  void Write(uint16_t port, uint8_t value) override;

  // Thread-safe: a device requests an interrupt on line 0-15 (2 is routed to 9).
  void Raise(int line);
  // Delivers the deliverable requests, highest priority first; called at the yield points.
  void Service();

  // The CPU's interrupt flag (CLI/STI). Enabling delivers what waits.
  void DisableInterrupts();
  void EnableInterrupts();
  bool interrupts_enabled() const { return interrupts_enabled_; }

  // The interrupt vector table for the hardware interrupts: any vector 0-255.
  void SetVector(int vector, InterruptHandler handler);
  InterruptHandler GetVector(int vector) const;

  // The vector a line is delivered on with the controllers' current bases.
  int VectorOf(int line) const;

 private:
  struct Controller {
    uint8_t mask = 0;
    uint8_t in_service = 0;
    uint8_t vector_base = 0;
    bool read_isr = false;  // OCW3: port reads answer ISR instead of IRR
    int init_step = 0;      // 0: running; 2-4: the next initialisation word expected
    bool expects_icw3 = false;
    bool expects_icw4 = false;
  };

  void WriteCommand(Controller& c, uint8_t value);
  void WriteData(Controller& c, uint8_t value);
  uint8_t RequestBits(int first_line) const;  // needs mutex_
  // Picks the next deliverable line and marks it in service; -1 when none. Needs mutex_.
  int Acknowledge();
  void EndOfInterrupt(Controller& c);
  void InstallBiosHandlers();

  mutable std::mutex mutex_;
  std::array<uint32_t, kLines> requests_{};  // counted requests per line
  std::atomic<uint32_t> pending_{0};         // sum of requests_: the cheap test at every yield
  Controller master_;
  Controller slave_;
  bool interrupts_enabled_ = true;
  std::array<InterruptHandler, 256> vectors_{};
};

// The current machine's controller and vector table, as a program uses them.
void SetInterruptVector(int vector, InterruptHandler handler);
InterruptHandler GetInterruptVector(int vector);
void DisableInterrupts();
void EnableInterrupts();

}  // namespace pc
