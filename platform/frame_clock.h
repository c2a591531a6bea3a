// Where in the output stream a moment of the program's clock sounds, when the audio callback
// renders. The callback renders a block at a time, ahead of the playback, at moments that jitter;
// a change the program makes at time t is placed at the frame that is a fixed latency after t,
// so that changes keep the spacing the program gave them, whenever the callback happens to run.
//
// The latency is one block after the earliest the callbacks come (their "lead": the callback's
// time less the time of its first frame on the stream's own timeline). Then a change always
// reaches the queue before the callback that renders its frame: that callback starts at the
// earliest one block before the frame's time. The lead is learned from the callbacks:
// - the first callback is assumed to be a block late;
// - a callback earlier than assumed moves the placing later at once;
// - the timeline itself moves later when the sound server ran short (it played silence, a
//   dropout, and goes on from there) and while a stream starts: when the last few callbacks all
//   came more than 1.5 ms later than assumed, the placing follows at once, so that what comes
//   after is heard at its time;
// - smaller differences (the callbacks of the last half second or more all came later) are
//   followed by at most 1 ms a second, so the spacing of changes moves by 0.1 % at most.
#pragma once

#include <cstdint>

namespace pc {

class FrameClock {
 public:
  // A new stream: what was learned of the last one is gone.
  void Restart() { *this = FrameClock(); }
  // The callback that renders frames [frame, frame + frames) of the stream began at now_us.
  void Callback(int64_t now_us, int64_t frame, int frames);
  // The stream frame at which a change made at at_us sounds; before the current callback's
  // first frame when it came too late for its place.
  int64_t FrameOf(int64_t at_us) const;
  bool started() const { return started_; }

 private:
  static constexpr int kRecent = 8;  // callbacks: about 40 ms
  static constexpr double kMoved_us = 1500;
  static constexpr double kMargin_us = 200;
  static constexpr double kRisePerUs = 0.001;
  static constexpr int64_t kWindow_us = 500000;

  // The lead the callbacks of the last half second or more allow; 0 when not known yet.
  double Allowed() const;

  bool started_ = false;
  int block_frames_ = 0;
  double lead_us_ = 0;  // the lead assumed for the earliest callbacks
  int64_t last_frame_ = 0;
  double recent_[kRecent] = {};
  int callbacks_ = 0;
  // The earliest lead of this half second of stream time, and of the one before.
  double window_lead_us_ = 0;
  double last_window_lead_us_ = 0;
  int64_t window_start_frame_ = 0;
  bool full_window_seen_ = false;
};

}  // namespace pc
