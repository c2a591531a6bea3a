// One printer job handed to a print command. The command is started on the caller's thread, then
// fed the job on its standard input and waited for on a thread of its own, so a command that
// never reads, or never ends, holds up nothing but that thread. A job the command does not take
// (it cannot start, stops reading, fails, or is ended) is kept in the default printer file.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pc {

// Where a job the command did not take is kept, in the working folder.
inline constexpr const char* kKeptJobFile = "QLT.PRN";

// Appends the job to kKeptJobFile (a regular file or a new one; nothing else is opened) and says
// so on standard error with the reason. Safe from any thread.
void KeepPrintJob(const std::string& job, const std::string& why);

class PrintCommand {
 public:
  // Starts the command (its first word is looked up in PATH) in a process group of its own, with
  // the signals at their defaults, and hands it the job. A command that cannot start has its job
  // kept at once and is finished.
  PrintCommand(const std::vector<std::string>& command, std::string job);
  ~PrintCommand();  // ends a command still running (End, Kill a second later), waits for it
  PrintCommand(const PrintCommand&) = delete;
  PrintCommand& operator=(const PrintCommand&) = delete;

  // The job is settled: taken by the command, or kept.
  bool finished() const { return finished_.load(std::memory_order_acquire); }
  // Waits up to `ms` of real time for the job to be settled; answers finished().
  bool WaitFinished(int ms);
  // Ends a command still running: the job is no longer fed and the command's process group gets
  // SIGTERM; the job is kept, with `why` as the reason. Kill sends SIGKILL to one that stays.
  void End(const std::string& why);
  void Kill();

 private:
  void Run();
  bool Feed();
  int WaitForExit();
  void Signal(int signal);

  std::string name_;  // the command's first word, for messages
  std::string job_;
  pid_t pid_ = -1;
  int job_fd_ = -1;             // the write end of the command's standard input
  int wake_fds_[2] = {-1, -1};  // closing [1] wakes the feeding thread for good
  std::mutex mutex_;            // guards reaped_, ended_why_ and the signals sent to pid_
  std::condition_variable settled_;
  bool reaped_ = false;    // pid_ no longer names our child: no signal may go to it
  std::string ended_why_;  // set by End
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace pc
