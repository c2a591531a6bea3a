// A watchdog for steps that must return: when a step is still running after its time, the whole
// test process ends with status 1 and says which step hung, so a hang fails the test instead of
// holding the suite until the runner's timeout.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace qlt::testing {

class HangWatchdog {
 public:
  explicit HangWatchdog(int seconds);
  ~HangWatchdog();
  HangWatchdog(const HangWatchdog&) = delete;
  HangWatchdog& operator=(const HangWatchdog&) = delete;

  // Names the step now running, and gives it the watchdog's full time.
  void Step(const std::string& what);

 private:
  void Watch();

  const int seconds_;
  int report_fd_ = -1;  // standard error as it was at the start (a test may capture it)
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string step_ = "the test";
  unsigned generation_ = 0;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace qlt::testing
