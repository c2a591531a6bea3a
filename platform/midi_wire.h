// MIDI cables of the virtual PC. Every emulated MIDI port's input is a MidiInputJack plugged into
// the machine's MidiInputHub, which fans bytes from the input script and from host MIDI ports out
// to all of them. Each port's output is a MidiOutputJack: the trace, the synthesizer and host
// ports listen to it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace pc {

class MidiInputJack {
 public:
  virtual ~MidiInputJack() = default;
  // May be called from a host MIDI thread: implementations lock their own queue.
  virtual void MidiIn(uint8_t byte) = 0;
};

class MidiInputHub {
 public:
  void Plug(MidiInputJack* jack);
  void Unplug(MidiInputJack* jack);
  // Thread-safe: a host MIDI callback delivers here.
  void Deliver(const uint8_t* bytes, size_t count);
  // Thread-safe: how many deliveries with a byte below 0xF0 there were; a change tells an idle
  // poll that MIDI came.
  uint64_t deliveries() const { return deliveries_.load(std::memory_order_acquire); }

 private:
  std::mutex mutex_;
  std::vector<MidiInputJack*> jacks_;
  std::atomic<uint64_t> deliveries_{0};
};

class MidiOutputJack {
 public:
  using Listener = std::function<void(uint8_t)>;
  // Returns an id for Remove.
  int Listen(Listener listener);
  void Remove(int id);
  void Send(uint8_t byte);

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int next_id_ = 1;
};

// Follows a MIDI byte stream and reports each note-on with a velocity above zero; used to learn
// which notes the program started (for the script's "heard").
class NoteOnWatcher {
 public:
  // Returns the note started by this byte, or -1.
  int Feed(uint8_t byte);

 private:
  uint8_t status_ = 0;
  int data_[2] = {0, 0};
  int count_ = 0;
};

}  // namespace pc
