// The single-writer, single-reader ring of sound events and its backlog.
#include "platform/sound_event_queue.h"

namespace pc {

bool SoundEventQueue::Push(const SoundEvent& event) {
  // Only this thread makes the backlog non-empty, so a zero read here is current; a stale
  // non-zero (the reader just took it) only sends this event to the backlog too.
  if (backlog_size_.load(std::memory_order_acquire) == 0) {
    const uint64_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) < kCapacity) {
      ring_[tail % kCapacity] = event;
      // Sequentially consistent: the device's thread reads it after marking itself closed.
      tail_.store(tail + 1, std::memory_order_seq_cst);
      return true;
    }
  }
  std::lock_guard lock(backlog_mutex_);
  if (backlog_.size() >= kBacklogLimit) {
    dropped_.fetch_add(1, std::memory_order_relaxed);
    return false;
  }
  backlog_.push_back(event);
  backlog_size_.store(backlog_.size(), std::memory_order_seq_cst);
  backlogged_.fetch_add(1, std::memory_order_relaxed);
  return true;
}

const SoundEvent* SoundEventQueue::Front() {
  if (taken_next_ < taken_.size()) return &taken_[taken_next_];
  const uint64_t head = head_.load(std::memory_order_relaxed);
  if (head != tail_.load(std::memory_order_acquire)) return &ring_[head % kCapacity];
  // The ring is empty: everything in the backlog is newer than what it held.
  if (backlog_size_.load(std::memory_order_acquire) == 0 || !backlog_mutex_.try_lock()) {
    return nullptr;
  }
  taken_.clear();
  taken_.swap(backlog_);
  backlog_size_.store(0, std::memory_order_release);
  backlog_mutex_.unlock();
  taken_next_ = 0;
  return taken_.empty() ? nullptr : &taken_[0];
}

void SoundEventQueue::Pop() {
  if (taken_next_ < taken_.size()) {
    ++taken_next_;
    return;
  }
  head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

bool SoundEventQueue::Pending() const {
  return taken_next_ < taken_.size() ||
         head_.load(std::memory_order_relaxed) != tail_.load(std::memory_order_seq_cst) ||
         backlog_size_.load(std::memory_order_seq_cst) != 0;
}

}  // namespace pc
