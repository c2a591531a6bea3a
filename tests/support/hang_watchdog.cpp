// The test watchdog: a thread that waits for each step's time and ends the process if it runs out.
#include "tests/support/hang_watchdog.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace qlt::testing {

// Keeps one thread asleep on a condition variable until a new step, the end of the object or the
// time limit wakes it. Step and the destructor change the shared state under the mutex, then
// notify. The thread member is declared last, so the state it reads is built before it starts.
HangWatchdog::HangWatchdog(int seconds)
    : seconds_(seconds), report_fd_(::dup(STDERR_FILENO)), thread_([this] { Watch(); }) {}

HangWatchdog::~HangWatchdog() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  changed_.notify_all();
  thread_.join();
  if (report_fd_ >= 0) ::close(report_fd_);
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
    // A changed number, not the name, marks a new step, so repeating a name also restarts the
    // time.
    const unsigned watched = generation_;
    const bool moved_on = changed_.wait_for(lock, std::chrono::seconds(seconds_),
                                            [&] { return done_ || generation_ != watched; });
    if (!moved_on) {
      const std::string said = "FAIL: " + step_ + " was still running after " +
                               std::to_string(seconds_) + " s: it hangs\n";
      [[maybe_unused]] const ssize_t written =
          ::write(report_fd_ >= 0 ? report_fd_ : STDERR_FILENO, said.data(), said.size());
      std::_Exit(1);
    }
  }
}

}  // namespace qlt::testing
