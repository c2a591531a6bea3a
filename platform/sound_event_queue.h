// The sound events the program thread hands to the audio thread: a bounded lock-free ring, one
// writer (the program) and one reader (whichever thread renders: the audio callback while the
// device plays, the device's own thread while it is closed). The writer never waits. When the
// ring is full (the audio thread has not run for a long while, or a MIDI flood outruns it) events
// go on, in order, into a backlog under a lock that the reader only ever tries; so nothing is
// lost and nothing waits. Only a backlog of kBacklogLimit events (the audio thread stopped for
// good) drops further events, and counts them.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/sound_event.h"

namespace pc {

class SoundEventQueue {
 public:
  static constexpr size_t kCapacity = 8192;  // about 340 ms of the densest MIDI stream
  static constexpr size_t kBacklogLimit = size_t(1) << 20;

  // Writer. False when the event was dropped (the backlog is full).
  bool Push(const SoundEvent& event);
  // Events the writer put into the backlog so far (the ring was full); dropped ones.
  uint64_t backlogged() const { return backlogged_.load(std::memory_order_relaxed); }
  uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }

  // Reader: the oldest event, or null when none can be taken now (a backlog whose lock the
  // writer holds this instant is taken at the next call).
  const SoundEvent* Front();
  void Pop();
  // Reader: some event waits (in the ring or the backlog).
  bool Pending() const;

 private:
  std::array<SoundEvent, kCapacity> ring_;
  std::atomic<uint64_t> head_ = 0;  // the next slot to read; written by the reader only
  std::atomic<uint64_t> tail_ = 0;  // the next slot to write; written by the writer only

  // While the backlog holds events every new event goes there too, so that order is kept; the
  // reader takes the whole backlog at once when the ring is empty.
  std::mutex backlog_mutex_;
  std::deque<SoundEvent> backlog_;
  std::atomic<size_t> backlog_size_ = 0;
  std::deque<SoundEvent> taken_;  // the reader's: the backlog it took, older than the ring
  size_t taken_next_ = 0;

  std::atomic<uint64_t> backlogged_ = 0;
  std::atomic<uint64_t> dropped_ = 0;
};

}  // namespace pc
