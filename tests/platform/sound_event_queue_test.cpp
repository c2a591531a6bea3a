// The program-to-audio-thread queue of sound events: every event comes out once and in order,
// whether the reader keeps up or stalls (then the backlog takes the rest), with the writer and
// the reader on their own threads; only a backlog at its limit drops, and counts what it drops.
#include "platform/sound_event_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace pc {
namespace {

SoundEvent Numbered(int64_t n) {
  SoundEvent event;
  event.at_us = n;
  event.size = 1;
  event.data[0] = uint8_t(n);
  return event;
}

// Reads what there is now, at most `limit` events (as a callback reads what its block holds);
// false on the first event out of order.
bool Drain(SoundEventQueue& queue, int64_t& next, int limit = 1 << 30) {
  for (const SoundEvent* event; limit-- > 0 && (event = queue.Front()) != nullptr;) {
    if (event->at_us != next || event->data[0] != uint8_t(next)) return false;
    queue.Pop();
    ++next;
  }
  return true;
}

TEST(SoundEventQueue, EveryEventComesOutOnceInOrderAcrossThreads) {
  // The writer writes in bursts larger than the ring; the reader takes a thousand events at a
  // time, as a callback takes what its block holds, so it works through a backlog it took while
  // the writer fills the ring again.
  constexpr int64_t kEvents = 200000, kBurst = 10000;
  SoundEventQueue queue;
  std::atomic<bool> written = false;
  int64_t next = 0;
  bool in_order = true;
  std::thread reader([&] {
    while (queue.backlogged() == 0) std::this_thread::yield();  // the ring is full
    while (in_order && next < kEvents) {
      in_order = Drain(queue, next, 1000);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      if (written && !queue.Pending()) break;
    }
  });
  bool pushed = true;
  for (int64_t n = 0; n < kEvents; ++n) {
    pushed = queue.Push(Numbered(n)) && pushed;
    if (n % kBurst == kBurst - 1) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  written = true;
  reader.join();
  EXPECT_TRUE(pushed);
  ASSERT_TRUE(in_order) << "event " << next << " out of order";
  EXPECT_EQ(next, kEvents);
  EXPECT_FALSE(queue.Pending());
  EXPECT_GT(queue.backlogged(), 0u);
  EXPECT_EQ(queue.dropped(), 0u);
}

TEST(SoundEventQueue, AStalledReaderLosesNothingUntilTheBacklogIsFull) {
  SoundEventQueue queue;
  const int64_t kept = int64_t(SoundEventQueue::kCapacity + SoundEventQueue::kBacklogLimit);
  for (int64_t n = 0; n < kept; ++n) ASSERT_TRUE(queue.Push(Numbered(n))) << n;
  EXPECT_EQ(queue.backlogged(), SoundEventQueue::kBacklogLimit);
  for (int n = 0; n < 5; ++n) EXPECT_FALSE(queue.Push(Numbered(kept + n)));
  EXPECT_EQ(queue.dropped(), 5u);
  int64_t next = 0;
  ASSERT_TRUE(Drain(queue, next)) << "event " << next << " out of order";
  EXPECT_EQ(next, kept);
  // Empty again: the ring takes events at once.
  ASSERT_TRUE(queue.Push(Numbered(next)));
  ASSERT_TRUE(Drain(queue, next));
  EXPECT_EQ(next, kept + 1);
  EXPECT_EQ(queue.backlogged(), SoundEventQueue::kBacklogLimit);
}

}  // namespace
}  // namespace pc
