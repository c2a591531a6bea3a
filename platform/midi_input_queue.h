// The receive side of an emulated MIDI interface: a bounded byte queue that the host MIDI thread
// fills and the program's thread drains, with the interface's mode flags under the same lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace pc {

class MidiInputQueue {
 public:
  explicit MidiInputQueue(size_t limit) : limit_(limit) {}

  // From any thread: a MIDI byte arrives. It is kept only while the interface accepts MIDI and
  // the queue has room (a full queue overruns, as the hardware's did); the signal runs, outside
  // the lock, when signalling is on.
  void Arrive(uint8_t byte);
  // A byte of the interface's own (a command acknowledge): queued whatever the mode.
  void Reply(uint8_t byte);
  // The next byte, oldest first.
  std::optional<uint8_t> Take();
  bool empty() const;
  size_t size() const;
  void Clear();

  // Whether arriving MIDI is kept (an MPU-401 keeps it only in UART mode).
  void SetAccepting(bool on);
  bool accepting() const;
  // Whether an arriving byte runs the signal (the interface's interrupt line).
  void SetSignalling(bool on);
  bool signalling() const;
  void SetSignal(std::function<void()> signal);

 private:
  void Push(uint8_t byte, bool midi);

  const size_t limit_;
  mutable std::mutex mutex_;
  std::deque<uint8_t> bytes_;
  bool accepting_ = true;
  bool signalling_ = true;
  std::function<void()> signal_;
};

}  // namespace pc
