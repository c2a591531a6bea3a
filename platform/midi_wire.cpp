// MIDI cables: input fan-out, output listeners, and a note-on watcher for the output stream.
#include "platform/midi_wire.h"

#include <algorithm>

namespace pc {

void MidiInputHub::Plug(MidiInputJack* jack) {
  std::lock_guard lock(mutex_);
  jacks_.push_back(jack);
}

void MidiInputHub::Unplug(MidiInputJack* jack) {
  std::lock_guard lock(mutex_);
  jacks_.erase(std::remove(jacks_.begin(), jacks_.end(), jack), jacks_.end());
}

void MidiInputHub::Deliver(const uint8_t* bytes, size_t count) {
  std::lock_guard lock(mutex_);
  bool musical = false;
  for (size_t i = 0; i < count; ++i) {
    for (MidiInputJack* jack : jacks_) jack->MidiIn(bytes[i]);
    musical = musical || bytes[i] < 0xF0;
  }
  // Clock ticks and active sensing arrive many times a second and carry nothing the program
  // reads: they do not count, so they never keep idle polls from waiting.
  if (musical) deliveries_.fetch_add(1, std::memory_order_release);
}

int MidiOutputJack::Listen(Listener listener) {
  listeners_.push_back({next_id_, std::move(listener)});
  return next_id_++;
}

void MidiOutputJack::Remove(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [id](const Entry& e) { return e.id == id; }),
                   listeners_.end());
}

void MidiOutputJack::Send(uint8_t byte) {
  for (const Entry& entry : listeners_) entry.listener(byte);
}

int NoteOnWatcher::Feed(uint8_t byte) {
  if (byte >= 0xF8) return -1;  // real-time bytes do not disturb a message
  if (byte >= 0x80) {
    status_ = byte < 0xF0 ? byte : 0;
    count_ = 0;
    return -1;
  }
  if (status_ == 0) return -1;
  const uint8_t kind = status_ & 0xF0;
  const int needed = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
  data_[count_++] = byte;
  if (count_ < needed) return -1;
  count_ = 0;  // running status: the next data bytes start a new message
  if (kind == 0x90 && data_[1] > 0) return data_[0];
  return -1;
}

}  // namespace pc
