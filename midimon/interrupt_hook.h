// Hooking a hardware interrupt line: the handler goes on the line's vector and the line is
// unmasked; both are put back as they were when the hook is removed. Also the card's side: the
// virtual card's "byte arrived" signal wired to the chosen line, as its jumper would be.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "platform/pic.h"

namespace midimon {

class InterruptHook {
 public:
  // Lines 2-7 on the first controller (vector line + 8); lines 8 and 9 on the second (vector
  // 0x70 + line - 8, with the cascade line 2 of the first opened too). The handler is followed
  // by the end of interrupt to the controllers that serve the line.
  InterruptHook(int line, pc::InterruptHandler handler);
  ~InterruptHook();
  InterruptHook(const InterruptHook&) = delete;
  InterruptHook& operator=(const InterruptHook&) = delete;

  // Restores the masks and then the vector; later calls do nothing.
  void Remove();

  static int VectorOf(int line);

 private:
  int line_;
  int vector_;
  pc::InterruptHandler saved_vector_;
  uint8_t saved_master_mask_ = 0;
  uint8_t saved_slave_mask_ = 0;
  bool installed_ = false;
};

// The card raises the line on every byte it receives while this lives.
template <typename Card>
class CardInterruptLine {
 public:
  CardInterruptLine(Card& card, int line) : card_(card) {
    pc::Pic& pic = pc::Machine::Current().pic();
    card_.SetInputSignal([&pic, line] { pic.Raise(line); });
  }
  ~CardInterruptLine() { card_.SetInputSignal(nullptr); }
  CardInterruptLine(const CardInterruptLine&) = delete;
  CardInterruptLine& operator=(const CardInterruptLine&) = delete;

 private:
  Card& card_;
};

}  // namespace midimon
