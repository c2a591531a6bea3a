// Learning the callbacks' lead and placing the program's changes on the stream.
#include "platform/frame_clock.h"

#include <algorithm>
#include <cmath>

#include "platform/mixer.h"

namespace pc {
namespace {

double FrameTime_us(int64_t frame) { return double(frame) * 1e6 / kAudioRate_hz; }

}  // namespace

void FrameClock::Callback(int64_t now_us, int64_t frame, int frames) {
  const double lead = double(now_us) - FrameTime_us(frame);
  recent_[callbacks_++ % kRecent] = lead;
  if (!started_) {
    started_ = true;
    block_frames_ = frames;
    lead_us_ = lead - FrameTime_us(frames);
    window_lead_us_ = last_window_lead_us_ = lead;
    window_start_frame_ = last_frame_ = frame;
    return;
  }
  // Until eight callbacks have come the unfilled slots hold zeros, so lead_us_ stands in, which
  // rules out the jump below.
  const double recent =
      callbacks_ >= kRecent ? *std::min_element(recent_, recent_ + kRecent) : lead_us_;
  if (lead < lead_us_) {
    lead_us_ = lead;
  } else if (recent - kMargin_us > lead_us_ + kMoved_us) {
    // With lead_us_ at 10000 the smallest recent lead must exceed 11700 to get here; 11800 gives
    // 11600.
    lead_us_ = recent - kMargin_us;
  } else if (const double allowed = Allowed(); allowed > lead_us_) {
    // The rise is paced by stream time: 10 ms of frames since the previous callback permit at most
    // 10 us.
    lead_us_ = std::min(allowed, lead_us_ + FrameTime_us(frame - last_frame_) * kRisePerUs);
  }
  window_lead_us_ = std::min(window_lead_us_, lead);
  if (FrameTime_us(frame - window_start_frame_) >= kWindow_us) {
    last_window_lead_us_ = window_lead_us_;
    window_lead_us_ = lead;
    window_start_frame_ = frame;
    full_window_seen_ = true;
  }
  last_frame_ = frame;
}

double FrameClock::Allowed() const {
  if (!full_window_seen_) return 0;
  return std::min(window_lead_us_, last_window_lead_us_) - kMargin_us;
}

int64_t FrameClock::FrameOf(int64_t at_us) const {
  // A change made at the assumed lead of frame F lands on F + block_frames_, the start of the next
  // block; floor rounds negative differences the same way as positive ones.
  return block_frames_ + int64_t(std::floor((double(at_us) - lead_us_) * kAudioRate_hz / 1e6));
}

}  // namespace pc
