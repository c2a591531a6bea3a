// The buffer between the interrupt handler and the monitor loop: 5000 entries, a write index
// only the handler moves and a read index only the loop moves. The write index stops at the last
// entry, so while the buffer is full each new byte overwrites that entry.
#pragma once

#include <array>
#include <cstdint>

namespace midimon {

class MidiInputBuffer {
 public:
  static constexpr int kEntries = 5000;

  // The handler's side.
  void Store(uint16_t value) {
    entries_[write_] = value;
    if (write_ < kEntries - 1) ++write_;
  }

  // The loop's side; Empty and Reset must run with the handler kept out.
  bool Empty() const { return read_ == write_; }
  void Reset() { read_ = write_ = 0; }
  uint16_t Take() { return entries_[read_++]; }

 private:
  std::array<uint16_t, kEntries> entries_{};
  int write_ = 0;
  int read_ = 0;
};

}  // namespace midimon
