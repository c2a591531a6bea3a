// The test watchdog: a thread that waits for each step's time and ends the process if it runs out.
#include "tests/support/hang_watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace qlt::testing {

HangWatchdog::HangWatchdog(int seconds) : seconds_(seconds), thread_([this] { Watch(); }) {}

HangWatchdog::~HangWatchdog() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void HangWatchdog::Step(const std::string& what) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    step_ = what;
    ++generation_;
  }
  changed_.notify_all();
}

void HangWatchdog::Watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!done_) {
    const unsigned watched = generation_;
    const bool moved_on = changed_.wait_for(lock, std::chrono::seconds(seconds_), [&] {
      return done_ || generation_ != watched;
    });
    if (!moved_on) {
      std::fprintf(stderr, "FAIL: %s was still running after %d s: it hangs\n", step_.c_str(),
                   seconds_);
      std::fflush(stderr);
      std::_Exit(1);
    }
  }
}

}  // namespace qlt::testing
