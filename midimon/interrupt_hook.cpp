// Installing and removing an interrupt handler on the virtual PC's interrupt controllers:
// the vector saved and replaced, the masks saved, opened, and put back.
#include "midimon/interrupt_hook.h"

#include <utility>

#include "platform/io_bus.h"

namespace midimon {
namespace {

constexpr uint16_t kMasterCommand = 0x20, kMasterMask = 0x21;
constexpr uint16_t kSlaveCommand = 0xA0, kSlaveMask = 0xA1;
constexpr uint8_t kEndOfInterrupt = 0x20;
constexpr int kCascadeLine = 2;

// A clear mask bit lets the line through; clearing bit 2 of 0xFF gives 0xFB.
uint8_t Cleared(uint8_t mask, int bit) { return static_cast<uint8_t>(mask & ~(1u << bit)); }

}  // namespace

int InterruptHook::VectorOf(int line) { return line < 8 ? line + 8 : 0x70 + (line - 8); }

InterruptHook::InterruptHook(int line, pc::InterruptHandler handler)
    : line_(line), vector_(VectorOf(line)) {
  const bool second_controller = line_ >= 8;
  saved_vector_ = pc::GetInterruptVector(vector_);
  // The vector is replaced before the mask is opened, so the first interrupt let through already
  // finds the new handler.
  pc::SetInterruptVector(vector_, [body = std::move(handler), second_controller] {
    body();
    // The second controller signals through the first one's cascade line, so both need the end of
    // interrupt.
    if (second_controller) pc::PortOut(kSlaveCommand, kEndOfInterrupt);
    pc::PortOut(kMasterCommand, kEndOfInterrupt);
  });
  saved_master_mask_ = pc::PortIn(kMasterMask);
  if (second_controller) {
    saved_slave_mask_ = pc::PortIn(kSlaveMask);
    pc::PortOut(kSlaveMask, Cleared(saved_slave_mask_, line_ - 8));
    pc::PortOut(kMasterMask, Cleared(saved_master_mask_, kCascadeLine));
  } else {
    pc::PortOut(kMasterMask, Cleared(saved_master_mask_, line_));
  }
  installed_ = true;
}

InterruptHook::~InterruptHook() { Remove(); }

void InterruptHook::Remove() {
  // The destructor also runs after an explicit Remove; a second pass would install a handler
  // already moved out of saved_vector_.
  if (!installed_) return;
  installed_ = false;
  // Masks go back first, so a line masked before the hook is closed again before its vector
  // changes.
  if (line_ >= 8) pc::PortOut(kSlaveMask, saved_slave_mask_);
  pc::PortOut(kMasterMask, saved_master_mask_);
  pc::SetInterruptVector(vector_, std::move(saved_vector_));
}

}  // namespace midimon
