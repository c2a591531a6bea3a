// The locked receive queue of the emulated MIDI interfaces.
#include "platform/midi_input_queue.h"

namespace pc {

// Arriving MIDI and the interface's own replies both pass through Push, which drops or queues them
// under one mutex; Take drains them oldest first. The mode flags and the callback share that
// mutex, so a change governs later bytes and leaves those already queued alone.
void MidiInputQueue::Push(uint8_t byte, bool midi) {
  std::function<void()> signal;
  {
    std::lock_guard lock(mutex_);
    if (midi && !accepting_) return;
    if (bytes_.size() >= limit_) return;
    bytes_.push_back(byte);
    // Copied here and run after the lock is released, so the callback may itself call Take or any
    // other locking method without deadlock. A dropped byte has returned earlier and signals
    // nothing.
    if (signalling_) signal = signal_;
  }
  if (signal) signal();
}

void MidiInputQueue::Arrive(uint8_t byte) { Push(byte, true); }
void MidiInputQueue::Reply(uint8_t byte) { Push(byte, false); }

std::optional<uint8_t> MidiInputQueue::Take() {
  std::lock_guard lock(mutex_);
  if (bytes_.empty()) return std::nullopt;
  const uint8_t byte = bytes_.front();
  bytes_.pop_front();
  return byte;
}

bool MidiInputQueue::empty() const {
  std::lock_guard lock(mutex_);
  return bytes_.empty();
}

size_t MidiInputQueue::size() const {
  std::lock_guard lock(mutex_);
  return bytes_.size();
}

void MidiInputQueue::Clear() {
  std::lock_guard lock(mutex_);
  bytes_.clear();
}

void MidiInputQueue::SetAccepting(bool on) {
  std::lock_guard lock(mutex_);
  accepting_ = on;
}

bool MidiInputQueue::accepting() const {
  std::lock_guard lock(mutex_);
  return accepting_;
}

void MidiInputQueue::SetSignalling(bool on) {
  std::lock_guard lock(mutex_);
  signalling_ = on;
}

bool MidiInputQueue::signalling() const {
  std::lock_guard lock(mutex_);
  return signalling_;
}

void MidiInputQueue::SetSignal(std::function<void()> signal) {
  std::lock_guard lock(mutex_);
  signal_ = std::move(signal);
}

}  // namespace pc
