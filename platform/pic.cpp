// The emulated interrupt controller pair: request latching, priority resolution, end of
// interrupt, the initialisation sequence, and delivery to the vector table's handlers.
#include "platform/pic.h"

#include <limits>

#include "platform/machine.h"

namespace pc {
namespace {

constexpr int kCascadeLine = 2;
constexpr int kIrq2Redirect = 9;  // where an AT delivers a card set to IRQ 2
constexpr int kBiosIrq2Vector = 0x0A;
// As a PC BIOS leaves them: timer, keyboard, cascade and floppy open on the first controller,
// only the IRQ 2 redirect on the second.
constexpr uint8_t kMasterInitialMask = 0xB8;
constexpr uint8_t kSlaveInitialMask = 0xFD;

uint8_t Bit(int n) { return static_cast<uint8_t>(1u << n); }

}  // namespace

Pic::Pic() {
  master_.mask = kMasterInitialMask;
  master_.vector_base = 0x08;
  slave_.mask = kSlaveInitialMask;
  slave_.vector_base = 0x70;
  InstallBiosHandlers();
}

void Pic::InstallBiosHandlers() {
  for (int line = 0; line < kLines; ++line) {
    const int vector = VectorOf(line);
    if (line < 8) {
      vectors_[vector] = [this] { Write(kMasterCommand, kEndOfInterrupt); };
    } else if (line == kIrq2Redirect) {
      // The BIOS serves IRQ 9 as the old IRQ 2: end it here, then run the IRQ 2 vector.
      vectors_[vector] = [this] {
        Write(kSlaveCommand, kEndOfInterrupt);
        if (InterruptHandler irq2 = GetVector(kBiosIrq2Vector)) irq2();
      };
    } else {
      vectors_[vector] = [this] {
        Write(kSlaveCommand, kEndOfInterrupt);
        Write(kMasterCommand, kEndOfInterrupt);
      };
    }
  }
}

bool Pic::Claims(uint16_t port) const {
  return port == kMasterCommand || port == kMasterData || port == kSlaveCommand ||
         port == kSlaveData;
}

uint8_t Pic::RequestBits(int first_line) const {
  uint8_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    if (requests_[first_line + i] > 0) bits |= Bit(i);
  }
  // The second controller's output is the first one's line 2.
  if (first_line == 0 && (RequestBits(8) & ~slave_.mask) != 0) bits |= Bit(kCascadeLine);
  return bits;
}

uint8_t Pic::Read(uint16_t port) {
  std::lock_guard lock(mutex_);
  const bool master = port == kMasterCommand || port == kMasterData;
  const Controller& c = master ? master_ : slave_;
  if (port == kMasterData || port == kSlaveData) return c.mask;
  return c.read_isr ? c.in_service : RequestBits(master ? 0 : 8);
}

void Pic::Write(uint16_t port, uint8_t value) {
  std::lock_guard lock(mutex_);
  const bool master = port == kMasterCommand || port == kMasterData;
  Controller& c = master ? master_ : slave_;
  if (port == kMasterCommand || port == kSlaveCommand) {
    WriteCommand(c, value);
  } else {
    WriteData(c, value);
  }
}

void Pic::WriteCommand(Controller& c, uint8_t value) {
  if (value & 0x10) {  // ICW1: start of the initialisation sequence
    c.mask = 0;
    c.in_service = 0;
    c.read_isr = false;
    c.expects_icw3 = (value & 0x02) == 0;  // cascade mode
    c.expects_icw4 = (value & 0x01) != 0;
    c.init_step = 2;
    return;
  }
  if (value & 0x08) {  // OCW3: which register a read of the command port answers
    if (value & 0x02) c.read_isr = (value & 0x01) != 0;
    return;
  }
  // OCW2. Priority rotation is not emulated; the end of interrupt of a rotating command is.
  switch (value >> 5) {
    case 1:  // non-specific EOI
    case 5:  // rotate on non-specific EOI
      EndOfInterrupt(c);
      break;
    case 3:  // specific EOI
    case 7:  // rotate on specific EOI
      c.in_service &= static_cast<uint8_t>(~Bit(value & 7));
      break;
    default: break;
  }
}

void Pic::WriteData(Controller& c, uint8_t value) {
  switch (c.init_step) {
    case 2:  // ICW2: the vector base
      c.vector_base = value & 0xF8;
      c.init_step = c.expects_icw3 ? 3 : (c.expects_icw4 ? 4 : 0);
      return;
    case 3:  // ICW3: the cascade wiring is fixed on an AT
      c.init_step = c.expects_icw4 ? 4 : 0;
      return;
    case 4:  // ICW4: 8086 mode; automatic EOI is not emulated
      c.init_step = 0;
      return;
    default:  // OCW1: the mask
      c.mask = value;
      return;
  }
}

void Pic::EndOfInterrupt(Controller& c) {
  // Ends the highest-priority line in service.
  for (int i = 0; i < 8; ++i) {
    if (c.in_service & Bit(i)) {
      c.in_service &= static_cast<uint8_t>(~Bit(i));
      return;
    }
  }
}

void Pic::Raise(int line) {
  if (line == kCascadeLine) line = kIrq2Redirect;
  if (line < 0 || line >= kLines) return;
  std::lock_guard lock(mutex_);
  if (requests_[line] == std::numeric_limits<uint32_t>::max()) return;
  ++requests_[line];
  pending_.fetch_add(1);
}

int Pic::Acknowledge() {
  for (int i = 0; i < 8; ++i) {
    // A line in service blocks itself and every line of lower priority.
    if (master_.in_service & Bit(i)) return -1;
    if (master_.mask & Bit(i)) continue;
    if (i != kCascadeLine) {
      if (requests_[i] == 0) continue;
      --requests_[i];
      pending_.fetch_sub(1);
      master_.in_service |= Bit(i);
      return i;
    }
    for (int k = 0; k < 8; ++k) {
      if (slave_.in_service & Bit(k)) break;
      if ((slave_.mask & Bit(k)) || requests_[8 + k] == 0) continue;
      --requests_[8 + k];
      pending_.fetch_sub(1);
      slave_.in_service |= Bit(k);
      master_.in_service |= Bit(kCascadeLine);
      return 8 + k;
    }
  }
  return -1;
}

void Pic::Service() {
  while (interrupts_enabled_ && pending_.load() != 0) {
    InterruptHandler handler;
    {
      std::lock_guard lock(mutex_);
      const int line = Acknowledge();
      if (line < 0) return;
      handler = vectors_[VectorOf(line)];
    }
    // The handler runs as after an interrupt entry: interrupts off until its return.
    interrupts_enabled_ = false;
    struct Return {
      Pic& pic;
      ~Return() { pic.interrupts_enabled_ = true; }
    } on_return{*this};
    if (handler) handler();
  }
}

void Pic::DisableInterrupts() { interrupts_enabled_ = false; }

void Pic::EnableInterrupts() {
  interrupts_enabled_ = true;
  Service();
}

void Pic::SetVector(int vector, InterruptHandler handler) {
  if (vector < 0 || vector > 255) return;
  std::lock_guard lock(mutex_);
  vectors_[vector] = std::move(handler);
}

InterruptHandler Pic::GetVector(int vector) const {
  if (vector < 0 || vector > 255) return {};
  std::lock_guard lock(mutex_);
  return vectors_[vector];
}

int Pic::VectorOf(int line) const {
  return line < 8 ? master_.vector_base + line : slave_.vector_base + (line - 8);
}

void SetInterruptVector(int vector, InterruptHandler handler) {
  Machine::Current().pic().SetVector(vector, std::move(handler));
}

InterruptHandler GetInterruptVector(int vector) {
  return Machine::Current().pic().GetVector(vector);
}

void DisableInterrupts() { Machine::Current().pic().DisableInterrupts(); }

void EnableInterrupts() { Machine::Current().pic().EnableInterrupts(); }

}  // namespace pc
