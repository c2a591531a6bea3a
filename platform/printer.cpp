// The LPT1 printer: a file that grows byte by byte, or a print command that gets each finished
// job on its standard input; the faults the status call reports.
#include "platform/printer.h"

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/machine.h"
#include "platform/machine_clock.h"
#include "platform/trace.h"

extern char** environ;

namespace pc {
namespace {

// A job is complete when the program sent nothing for this long (the BIOS service has no
// end-of-job call; a report ends with its last line).
constexpr int64_t kJobIdle_us = 1000000;

constexpr uint8_t kReady = kPrinterNotBusy | kPrinterSelected;

uint8_t FaultBits(PrinterMode mode) {
  switch (mode) {
    case PrinterMode::Offline: return kPrinterIoError;  // not selected, busy
    case PrinterMode::TimeOut: return kPrinterTimeOut | kPrinterSelected;
    case PrinterMode::IoError: return kPrinterIoError | kPrinterSelected | kPrinterNotBusy;
    case PrinterMode::PaperOut: return kPrinterOutOfPaper | kPrinterSelected | kPrinterNotBusy;
    default: return 0;
  }
}

// Writes all of `data` to a descriptor; false when the reader went away or the write failed.
bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

Printer::Printer(const PrinterSetting& setting, Trace& trace, const MachineClock& clock)
    : setting_(setting), trace_(trace), clock_(clock), faults_(FaultBits(setting.mode)) {}

Printer::~Printer() {
  FinishJob();
  if (file_ != nullptr) std::fclose(file_);
}

bool Printer::OpenFile() {
  if (file_ != nullptr) return true;
  if (file_failed_) return false;
  file_ = std::fopen(setting_.path.c_str(), "ab");
  if (file_ == nullptr) {
    file_failed_ = true;  // reported once, then the printer answers I/O error
    std::fprintf(stderr, "QLT: cannot open the printer file %s: %s\n", setting_.path.c_str(),
                 std::strerror(errno));
    return false;
  }
  return true;
}

uint8_t Printer::Status() {
  if (faults_ != 0) return faults_;
  if (setting_.mode == PrinterMode::File && !OpenFile()) return kPrinterIoError;
  return kReady;
}

uint8_t Printer::Write(uint8_t byte) {
  trace_.Byte("lpt", byte);
  const uint8_t status = Status();
  if (status != kReady) return status;
  if (setting_.mode == PrinterMode::File) {
    if (std::fputc(byte, file_) == EOF || std::fflush(file_) != 0) return kPrinterIoError;
    return kReady;
  }
  job_.push_back(static_cast<char>(byte));
  last_byte_us_ = clock_.now_us();
  return kReady;
}

void Printer::Tick() {
  if (!job_.empty() && clock_.now_us() - last_byte_us_ >= kJobIdle_us) FinishJob();
}

void Printer::FinishJob() {
  if (job_.empty()) return;
  std::string job;
  job.swap(job_);
  RunCommand(job);
}

void Printer::RunCommand(const std::string& job) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) {
    KeepInFile(job, std::strerror(errno));
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  std::vector<char*> argv;
  for (std::string& word : setting_.command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    KeepInFile(job, std::string("cannot start ") + setting_.command[0] + ": " +
                        std::strerror(spawned));
    return;
  }
  // A command that stops reading must not end this program with SIGPIPE.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  const bool written = WriteAll(pipe_fds[1], job);
  ::close(pipe_fds[1]);
  sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    KeepInFile(job, setting_.command[0] + " did not take the job");
  }
}

// A job the print command did not take goes to the default printer file, so it is not lost.
void Printer::KeepInFile(const std::string& job, const std::string& why) {
  const char* kept = "QLT.PRN";
  std::FILE* file = std::fopen(kept, "ab");
  const bool saved = file != nullptr && std::fwrite(job.data(), 1, job.size(), file) == job.size();
  if (file != nullptr) std::fclose(file);
  std::fprintf(stderr, saved ? "QLT: printer: %s; the job was kept in %s\n"
                             : "QLT: printer: %s; the job could not be kept in %s\n",
               why.c_str(), kept);
}

}  // namespace pc

namespace bios {

uint8_t PrinterStatus(int lpt) {
  if (lpt != 0) return pc::kPrinterTimeOut;
  return pc::Machine::Current().printer().Status();
}

uint8_t PrintByte(int lpt, uint8_t byte) {
  if (lpt != 0) return pc::kPrinterTimeOut;
  return pc::Machine::Current().printer().Write(byte);
}

}  // namespace bios
