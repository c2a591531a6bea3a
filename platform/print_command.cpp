// Feeding a print command its job, and waiting for it, off the program's thread.
//
// A thread per job, rather than non-blocking writes and polls for the command's end from the
// program's yield points: the program sleeps without any wake-up while it is idle, so a job fed
// only at yield points would stop half-way, and a failed one would be kept only at the next key
// or click (or be lost to a kill in between). The thread writes and waits in blocking calls and
// keeps a job it failed to hand over at once.
#include "platform/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/host_file.h"

extern char** environ;

namespace pc {
namespace {

std::mutex& KeptFileMutex() {
  static std::mutex mutex;
  return mutex;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

void KeepPrintJob(const std::string& job, const std::string& why) {
  bool saved = false;
  {
    // Jobs of several commands may be kept at once; each goes to the file whole.
    const std::lock_guard<std::mutex> lock(KeptFileMutex());
    const int fd = OpenRegularFile(kKeptJobFile, O_WRONLY | O_CREAT | O_APPEND);
    if (fd >= 0) {
      size_t done = 0;
      while (done < job.size()) {
        const ssize_t n = ::write(fd, job.data() + done, job.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      saved = ::close(fd) == 0 && done == job.size();
    }
  }
  std::fprintf(stderr,
               saved ? "QLT: printer: %s; the job was kept in %s\n"
                     : "QLT: printer: %s; the job could not be kept in %s\n",
               why.c_str(), kKeptJobFile);
}

PrintCommand::PrintCommand(const std::vector<std::string>& command, std::string job)
    : name_(command.at(0)), job_(std::move(job)) {
  // Every descriptor is close-on-exec, so a second command started meanwhile does not hold this
  // one's input open (its reader would never see the end).
  int input[2] = {-1, -1};
  if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(wake_fds_, O_CLOEXEC) != 0) {
    const std::string why = std::strerror(errno);
    CloseFd(input[0]);
    CloseFd(input[1]);
    KeepPrintJob(job_, "cannot start " + name_ + ": " + why);
    finished_ = true;
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  // Its own process group, so that ending it ends what it started; no signal ignored or blocked
  // (the program's choices are not the command's).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  std::vector<std::string> words = command;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int spawned = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  job_fd_ = input[1];
  if (spawned != 0) {
    pid_ = -1;
    CloseFd(job_fd_);
    CloseFd(wake_fds_[0]);
    CloseFd(wake_fds_[1]);
    KeepPrintJob(job_, "cannot start " + name_ + ": " + std::strerror(spawned));
    finished_ = true;
    return;
  }
  // The thread takes no signal meant for the process (they stay with the program's thread), and
  // a write to a command that stopped reading fails with EPIPE instead of raising SIGPIPE.
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  thread_ = std::thread([this] { Run(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

PrintCommand::~PrintCommand() {
  if (thread_.joinable()) {
    if (!finished()) {
      End(name_ + " was still running and was ended");
      if (!WaitFinished(1000)) Kill();
    }
    thread_.join();
  }
  CloseFd(wake_fds_[0]);
  CloseFd(wake_fds_[1]);
}

bool PrintCommand::WaitFinished(int ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  settled_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return finished(); });
  return finished();
}

void PrintCommand::Signal(int signal) {
  // Only while the child is not reaped: its number cannot have gone to another process yet.
  if (reaped_ || pid_ <= 0) return;
  ::kill(-pid_, signal);
  ::kill(pid_, signal);  // in case it left its group
}

void PrintCommand::End(const std::string& why) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (finished() || !ended_why_.empty()) return;
  ended_why_ = why;
  CloseFd(wake_fds_[1]);  // stops the feeding
  Signal(SIGTERM);
}

void PrintCommand::Kill() {
  const std::lock_guard<std::mutex> lock(mutex_);
  Signal(SIGKILL);
}

void PrintCommand::Run() {
  const bool fed = Feed();
  CloseFd(job_fd_);  // the command sees the end of its input
  const int status = WaitForExit();
  const bool taken = fed && status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::string ended;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ended = ended_why_;
  }
  if (!taken) {
    KeepPrintJob(job_, ended.empty() ? name_ + " did not take the job" : ended);
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    finished_.store(true, std::memory_order_release);
  }
  settled_.notify_all();
}

// Writes the job as fast as the command reads it; false when it stopped reading or was ended.
bool PrintCommand::Feed() {
  const int flags = ::fcntl(job_fd_, F_GETFL);
  if (flags < 0 || ::fcntl(job_fd_, F_SETFL, flags | O_NONBLOCK) != 0) return false;
  size_t done = 0;
  while (done < job_.size()) {
    const ssize_t n = ::write(job_fd_, job_.data() + done, job_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return false;  // EPIPE: the command closed its input
    pollfd waits[2] = {{job_fd_, POLLOUT, 0}, {wake_fds_[0], POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0 && errno != EINTR) return false;
    if (waits[1].revents != 0) return false;  // ended
  }
  return true;
}

// Waits for the command to end and answers its wait status (-1 when it cannot be had).
int PrintCommand::WaitForExit() {
  siginfo_t info{};
  // Waited for without reaping it first, so End never signals a number given to another process.
  while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0) {
    if (errno != EINTR) break;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    reaped_ = true;
  }
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace pc
