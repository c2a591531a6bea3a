// The LPT1 printer: a file that grows byte by byte, or a print command that gets each finished
// job on its standard input (fed off the program's thread); the faults the status call reports.
#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/host_file.h"
#include "platform/machine.h"
#include "platform/machine_clock.h"
#include "platform/print_command.h"
#include "platform/trace.h"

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

}  // namespace

Printer::Printer(const PrinterSetting& setting, Trace& trace, const MachineClock& clock)
    : setting_(setting), trace_(trace), clock_(clock), faults_(FaultBits(setting.mode)) {}

Printer::~Printer() {
  FinishJob();
  if (!AwaitCommands(exit_grace_ms_)) {
    // Given the grace, a command still running is ended (SIGTERM, then SIGKILL a second later)
    // and its job kept: a job is either taken or kept, never left to a command that may not
    // finish it.
    char grace[32];
    std::snprintf(grace, sizeof grace, "%g s", exit_grace_ms_ / 1000.0);
    for (const auto& command : commands_) {
      command->End(setting_.command[0] + " was still running " + grace +
                   " after the program ended and was ended");
    }
    if (!AwaitCommands(1000)) {
      for (const auto& command : commands_) command->Kill();
    }
  }
  commands_.clear();
  if (file_ != nullptr) std::fclose(file_);
}

bool Printer::OpenFile() {
  if (file_ != nullptr) return true;
  if (file_failed_) return false;
  // The printer file may be a device; a named pipe nobody reads fails here rather than wait.
  const int fd = OpenWithoutWaiting(setting_.path.c_str(), O_WRONLY | O_CREAT | O_APPEND);
  file_ = fd >= 0 ? ::fdopen(fd, "ab") : nullptr;
  if (file_ == nullptr) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    file_failed_ = true;  // reported once, then the printer answers I/O error
    std::fprintf(stderr, "QLT: cannot open the printer file %s: %s\n", setting_.path.c_str(),
                 std::strerror(error));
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
  if (!commands_.empty()) {
    std::erase_if(commands_, [](const std::unique_ptr<PrintCommand>& c) { return c->finished(); });
  }
}

void Printer::FinishJob() {
  if (job_.empty()) return;
  std::string job;
  job.swap(job_);
  commands_.push_back(std::make_unique<PrintCommand>(setting_.command, std::move(job)));
}

bool Printer::AwaitCommands(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (const auto& command : commands_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (!command->WaitFinished(static_cast<int>(std::max<int64_t>(left.count(), 0)))) return false;
  }
  return true;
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
