// The display of a machine without a window (tests, scripted runs, no desktop): nothing is shown,
// the host never closes it, and waiting for input is a sleep that a Wake cuts short.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/display.h"

namespace pc {

namespace {

class HeadlessDisplay final : public Display {
 public:
  void Present(const FrameBuffer&, const MouseDriver&) override {}
  bool PumpEvents(MouseDriver&, Keyboard&) override { return true; }

  void WaitForEvent(int timeout_ms) override {
    std::unique_lock lock(mutex_);
    if (timeout_ms < 0) {
      woken_.wait(lock, [this] { return wake_; });
    } else if (timeout_ms > 0) {
      woken_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return wake_; });
    }
    wake_ = false;
  }

  void Wake() override {
    {
      std::lock_guard lock(mutex_);
      wake_ = true;
    }
    woken_.notify_all();
  }

  void WarpPointer(int, int) override {}
  void ModeChanged(const FrameBuffer&) override {}

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool wake_ = false;  // a Wake came since the last wait ended
};

}  // namespace

std::unique_ptr<Display> MakeHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace pc
