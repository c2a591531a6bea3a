// Placing the program's changes on the audio stream, against simulated callbacks: regular,
// jittering, coming in pairs, starting early, and a stream whose timeline moves (a dropout). The
// simulation runs the callbacks as a device does: each renders the next block at its moment and
// takes the changes made before that moment.
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/mixer.h"

namespace pc {
namespace {

constexpr int kBlock = 256;
constexpr double kBlock_us = kBlock * 1e6 / kAudioRate_hz;

// A device's callbacks: the moment (µs) the callback for block n begins.
using Pattern = std::function<double(int n)>;

struct Placed {
  int64_t at_us;
  int64_t frame;        // as placed (before the callback's own block start when late)
  int64_t block_start;  // the first frame of the callback that took it
  double lead_us;       // that callback's moment less its first frame's time
};

// The earliest lead of the callbacks after the first: the stream's timeline.
double Timeline(const Pattern& pattern, int blocks) {
  double earliest = 1e18;
  for (int n = 1; n < blocks; ++n) earliest = std::min(earliest, pattern(n) - n * kBlock_us);
  return earliest;
}

// Runs `blocks` callbacks; changes are made at `times` (ascending).
std::vector<Placed> Simulate(const Pattern& pattern, int blocks,
                             const std::vector<int64_t>& times) {
  FrameClock clock;
  std::vector<Placed> placed;
  size_t next = 0;
  for (int n = 0; n < blocks; ++n) {
    const double now = pattern(n);
    const int64_t start = int64_t(n) * kBlock;
    clock.Callback(int64_t(now), start, kBlock);
    // As the callback does: a change whose frame is past this block waits for the next one.
    while (next < times.size() && double(times[next]) <= now) {
      const int64_t frame = clock.FrameOf(times[next]);
      if (frame >= start + kBlock) break;
      placed.push_back({times[next], frame, start, now - n * kBlock_us});
      ++next;
    }
  }
  return placed;
}

double Jitter(int n, double range_us) {
  // Repeatable noise in [0, range).
  std::mt19937 random(uint32_t(n) * 2654435761u);
  return std::uniform_real_distribution<double>(0, range_us)(random);
}

// Callbacks on time until 3 s in, and from there `by_us` later for good on the stream's
// timeline (after a dropout).
Pattern MovedLater(double by_us) {
  return [by_us](int n) {
    const double at = 1e6 + n * kBlock_us;
    return at < 4e6 ? at : at + by_us;
  };
}

// A note every `every_us` and `drift_us` more each time (so they fall at every place in a block).
std::vector<int64_t> Melody(int64_t first_us, int notes, int64_t every_us, int64_t drift_us) {
  std::vector<int64_t> times;
  for (int note = 0; note < notes; ++note) times.push_back(first_us + note * (every_us + drift_us));
  return times;
}

struct Case {
  const char* name;
  Pattern pattern;
};

std::vector<Case> Patterns() {
  const double start = 1e6;
  return {
      {"regular", [=](int n) { return start + n * kBlock_us; }},
      {"jitter of 3 ms", [=](int n) { return start + n * kBlock_us + Jitter(n, 3000); }},
      {"in pairs", [=](int n) { return start + (n / 2 * 2 + 1) * kBlock_us + (n % 2) * 100; }},
      {"first callback early", [=](int n) { return start + n * kBlock_us + (n > 0 ? 7000 : 0); }},
      {"first callback late", [=](int n) { return start + n * kBlock_us + (n > 0 ? 0 : 3000); }},
  };
}

TEST(FrameClock, ChangesKeepTheirSpacingAndComeBeforeTheirCallback) {
  // Chords: notes 5 ms apart, a chord every 700 ms, starting at many places within a block.
  std::vector<int64_t> times;
  for (int chord = 0; chord < 12; ++chord) {
    const int64_t first = 1500000 + chord * 700000 + chord * 433;
    for (int note = 0; note < 4; ++note) times.push_back(first + note * 5000);
  }
  for (const Case& c : Patterns()) {
    SCOPED_TRACE(c.name);
    const std::vector<Placed> placed = Simulate(c.pattern, 2000, times);
    ASSERT_EQ(placed.size(), times.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      // Taken by the callback whose block holds its frame: never late.
      EXPECT_GE(placed[i].frame, placed[i].block_start) << i;
      if (i % 4 != 0) {
        // 5 ms = 240 frames, within one frame.
        EXPECT_NEAR(double(placed[i].frame - placed[i - 1].frame), 240.0, 1.0) << i;
      }
    }
    // The latency on the stream's timeline: a block, and the callbacks' jitter at most.
    const double timeline = Timeline(c.pattern, 2000);
    for (size_t i = 0; i < placed.size(); ++i) {
      const double latency = placed[i].frame - (placed[i].at_us - timeline) * kAudioRate_hz / 1e6;
      EXPECT_GT(latency, kBlock - 1) << i;
      EXPECT_LT(latency, kBlock + 3.5 * kAudioRate_hz / 1000) << i;
    }
  }
}

TEST(FrameClock, AChordThatOpensTheStreamKeepsItsSpacing) {
  // The first note was made before the stream's first callback (it is what opened the stream).
  for (const Case& c : Patterns()) {
    SCOPED_TRACE(c.name);
    const int64_t first = int64_t(c.pattern(0)) - 2000;
    const std::vector<Placed> placed =
        Simulate(c.pattern, 40, {first, first + 5000, first + 10000, first + 15000});
    ASSERT_EQ(placed.size(), 4u);
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_GE(placed[i].frame, placed[i].block_start) << i;
      if (i > 0) {
        EXPECT_NEAR(double(placed[i].frame - placed[i - 1].frame), 240.0, 1.0) << i;
      }
    }
  }
}

TEST(FrameClock, ATimelineThatMovesLaterIsFollowedBetweenChanges) {
  // A dropout of 20 ms, and a melody going on through it, a note every 200 ms.
  const std::vector<int64_t> times = Melody(1200000, 40, 200000, 97);
  const std::vector<Placed> placed = Simulate(MovedLater(20000), 2000, times);
  ASSERT_EQ(placed.size(), times.size());
  double latency_before = 0;
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    // The latency on the callbacks' timeline: the same before and after the move.
    const double latency_us =
        placed[i].frame * 1e6 / kAudioRate_hz + placed[i].lead_us - placed[i].at_us;
    if (i == 5) latency_before = latency_us;
    if (i > 5 && placed[i].at_us < 4000000) {
      EXPECT_NEAR(latency_us, latency_before, 100);
    } else if (placed[i].at_us > 4100000) {
      EXPECT_NEAR(latency_us, latency_before, 300);
    }
    if (i > 0) {
      EXPECT_GT(placed[i].frame, placed[i - 1].frame);
    }
  }
}

TEST(FrameClock, ASmallMoveOfTheTimelineIsFollowedWithoutBreakingTheSpacing) {
  // The callbacks come 1.2 ms later for good: too little to tell from their jitter at once. A
  // melody goes on through it, a note every 200 ms.
  const std::vector<int64_t> times = Melody(1500000, 40, 200000, 89);
  const std::vector<Placed> placed = Simulate(MovedLater(1200), 2000, times);
  ASSERT_EQ(placed.size(), times.size());
  const auto latency_us = [&](size_t i) {
    return placed[i].frame * 1e6 / kAudioRate_hz + placed[i].lead_us - placed[i].at_us;
  };
  for (size_t i = 1; i < placed.size(); ++i) {
    const double spacing_us = (placed[i].frame - placed[i - 1].frame) * 1e6 / kAudioRate_hz;
    const double made_us = double(placed[i].at_us - placed[i - 1].at_us);
    EXPECT_NEAR(spacing_us, made_us, 0.001 * made_us + 1e6 / kAudioRate_hz) << i;
  }
  // Followed within two seconds.
  EXPECT_NEAR(latency_us(placed.size() - 1), latency_us(0), 100);
}

TEST(FrameClock, ACallbackEarlierThanAssumedPlacesLaterAtOnce) {
  // Steady callbacks, then from 2 s on each comes 4 ms early: a change made just before such a
  // callback must still find its frame ahead.
  const Pattern early = [](int n) {
    const double at = 1e6 + n * kBlock_us;
    return at < 3e6 ? at : at - 4000;
  };
  const std::vector<Placed> placed = Simulate(early, 1200, Melody(1100000, 400, 9973, 0));
  ASSERT_EQ(placed.size(), 400u);
  for (size_t i = 1; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].frame, placed[i - 1].frame) << i;
    EXPECT_GE(placed[i].frame, placed[i].block_start) << i;
  }
}

}  // namespace
}  // namespace pc
