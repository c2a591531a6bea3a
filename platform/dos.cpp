// DOS and BIOS services on the current machine.
#include "platform/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/host_file.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"

namespace dos {

TimeOfDay GetTime() {
  int64_t cs = pc::Machine::Current().ReadTimeOfDayCs();
  TimeOfDay t;
  t.hundredths = static_cast<int>(cs % 100);
  cs /= 100;
  t.second = static_cast<int>(cs % 60);
  cs /= 60;
  t.minute = static_cast<int>(cs % 60);
  t.hour = static_cast<int>(cs / 60);
  return t;
}

Date GetDate() {
  using namespace std::chrono;
  const sys_days days{std::chrono::days(pc::Machine::Current().clock().day())};
  const year_month_day date{days};
  Date d;
  d.year = int(date.year());
  d.month = static_cast<int>(unsigned(date.month()));
  d.day = static_cast<int>(unsigned(date.day()));
  d.weekday = static_cast<int>(weekday(days).c_encoding());
  return d;
}

bool KeyPressed() {
  pc::Machine& machine = pc::Machine::Current();
  machine.InputPoll();
  if (machine.pending_scan >= 0 || machine.keyboard().Available()) return true;
  machine.InputIdle();
  return false;
}

int ReadKey() {
  pc::Machine& machine = pc::Machine::Current();
  if (machine.pending_scan >= 0) {
    const int scan = machine.pending_scan;
    machine.pending_scan = -1;
    return scan;
  }
  // A key already waiting is taken before polling again, so a script whose last line is that
  // key does not end before the program has read it.
  for (;;) {
    pc::KeyStroke key;
    if (machine.keyboard().Take(key)) {
      if (key.character != 0) return key.character;
      machine.pending_scan = key.scan;
      return 0;
    }
    machine.InputPoll();
    if (!machine.keyboard().Available()) machine.InputIdle();
  }
}

void Delay(int ms) { pc::Machine::Current().Sleep(ms); }

void SettleDelay(int ms) { pc::Machine::Current().Settle(ms); }

void SetCriticalErrorHook(CriticalErrorHook hook) {
  pc::Machine::Current().critical_error_hook = std::move(hook);
}

namespace {

// DOS names are plain: no directories, no drive, nothing that leaves the current folder.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}

bool Writes(std::string_view mode) { return mode.find_first_of("wa+") != std::string_view::npos; }

// Failures DOS reports as a plain error code (file not found, access denied), not through the
// critical-error handler.
bool PlainFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOSPC:
    case EDQUOT:
    case ENAMETOOLONG:
    case EEXIST: return true;
    default: return false;
  }
}

// open(2)'s flags for a stdio mode ("rb", "wb", "ab", "r+b", ...).
int OpenFlags(std::string_view mode) {
  const bool both = mode.find('+') != std::string_view::npos;
  switch (mode.empty() ? 'r' : mode[0]) {
    case 'w': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default: return both ? O_RDWR : O_RDONLY;
  }
}

// Asks the critical-error hook; true when it says try again.
bool AskRetry(pc::Machine& machine, int error_code) {
  if (!machine.critical_error_hook) return false;
  return machine.critical_error_hook(CriticalDevice::Disk, error_code) == CriticalAnswer::Retry;
}

}  // namespace

DiskState DiskState::For(pc::DiskMode mode) {
  DiskState state;
  state.mode = mode;
  if (mode == pc::DiskMode::Full) state.free_bytes = 0;
  if (mode == pc::DiskMode::NotReady) state.not_ready_pending = true;
  return state;
}

std::FILE* OpenFile(const char* name, const char* mode) {
  if (name == nullptr || mode == nullptr || !IsPlainName(name)) return nullptr;
  pc::Machine* machine = pc::Machine::HasCurrent() ? &pc::Machine::Current() : nullptr;
  if (machine != nullptr && machine->disk.not_ready_pending) {
    machine->disk.not_ready_pending = false;  // the user readies the drive while asked
    if (!AskRetry(*machine, kDriveNotReady)) return nullptr;
  }
  const bool writes = Writes(mode);
  if (writes && machine != nullptr && machine->disk.mode == pc::DiskMode::ReadOnly) {
    errno = EROFS;
    return nullptr;
  }
  if (writes && ReadOnlyFile(name)) {
    errno = EACCES;
    return nullptr;
  }
  for (;;) {
    // Only a regular file is a file: a named pipe or a device in a data file's place would
    // hold the program at the open or feed it without end. Such a name fails as a folder does,
    // plainly.
    pc::FileKind kind = pc::FileKind::Missing;
    const int fd = pc::OpenRegularFile(name, OpenFlags(mode), &kind);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, mode) : nullptr;
    if (fd >= 0 && file == nullptr) ::close(fd);
    if (file != nullptr) {
      if (writes) std::setvbuf(file, nullptr, _IONBF, 0);
      return file;
    }
    if (kind == pc::FileKind::Folder || kind == pc::FileKind::Special) return nullptr;
    const int error = errno;
    if (PlainFailure(error) || machine == nullptr) return nullptr;
    if (!AskRetry(*machine, error)) return nullptr;
  }
}

bool ReadOnlyFile(const char* name) {
  struct stat info {};
  if (name == nullptr || ::stat(name, &info) != 0) return false;
  return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

bool SpecialFile(const char* name) {
  struct stat info {};
  return name != nullptr && ::stat(name, &info) == 0 && !S_ISREG(info.st_mode);
}

bool LinkedFile(const char* name) {
  struct stat info {};
  return name != nullptr && ::lstat(name, &info) == 0 && S_ISLNK(info.st_mode);
}

bool FileExists(const char* name) {
  struct stat info {};
  return name != nullptr && IsPlainName(name) && ::lstat(name, &info) == 0;
}

size_t WriteFile(std::FILE* file, const void* data, size_t size, size_t count) {
  if (file == nullptr || size == 0 || count == 0) return 0;
  DiskState unlimited;
  DiskState& disk = pc::Machine::HasCurrent() ? pc::Machine::Current().disk : unlimited;
  size_t bytes = size * count;
  bool short_of_room = false;
  if (disk.free_bytes >= 0 && static_cast<int64_t>(bytes) > disk.free_bytes) {
    bytes = static_cast<size_t>(disk.free_bytes);
    short_of_room = true;
  }
  const size_t written = bytes > 0 ? std::fwrite(data, 1, bytes, file) : 0;
  if (disk.free_bytes >= 0) disk.free_bytes -= static_cast<int64_t>(written);
  if (short_of_room) errno = ENOSPC;
  return written / size;
}

bool RenameFile(const char* from, const char* to) {
  if (from == nullptr || to == nullptr || !IsPlainName(from) || !IsPlainName(to)) return false;
  if (pc::Machine::HasCurrent() && pc::Machine::Current().disk.mode == pc::DiskMode::ReadOnly) {
    return false;
  }
  // A file renamed over another keeps the replaced one's permissions, as a file rewritten in
  // place would.
  struct stat replaced {};
  if (::stat(to, &replaced) == 0 && S_ISREG(replaced.st_mode)) {
    ::chmod(from, replaced.st_mode & 07777);
  }
  return std::rename(from, to) == 0;
}

bool RemoveFile(const char* name) {
  if (name == nullptr || !IsPlainName(name)) return false;
  if (pc::Machine::HasCurrent() && pc::Machine::Current().disk.mode == pc::DiskMode::ReadOnly) {
    return false;
  }
  return std::remove(name) == 0;
}

bool SetFileSize(std::FILE* file, long size) {
  if (file == nullptr || size < 0 || std::fflush(file) != 0) return false;
  struct stat before {};
  if (::fstat(::fileno(file), &before) != 0) return false;
  if (::ftruncate(::fileno(file), size) != 0) return false;
  DiskState unlimited;
  DiskState& disk = pc::Machine::HasCurrent() ? pc::Machine::Current().disk : unlimited;
  if (disk.free_bytes >= 0 && before.st_size > size) disk.free_bytes += before.st_size - size;
  return std::fseek(file, 0, SEEK_END) == 0;
}

}  // namespace dos

namespace pc {

void MouseInt33(MouseRegisters& regs) {
  Machine& machine = Machine::Current();
  const uint16_t function = regs.ax;
  const bool poll = function == 3 || function == 5;
  if (poll) machine.InputPoll();
  const uint16_t button = regs.bx;
  machine.mouse().Interrupt(regs);
  if (function == 5 && regs.bx > 0) {
    machine.trace().Event("input", (button == 1 ? "rclick " : "click ") + std::to_string(regs.cx) +
                                       " " + std::to_string(regs.dx));
  }
  // A status poll, or a press query that found no press, yields the host core.
  if (function == 3 || (function == 5 && regs.bx == 0)) machine.InputIdle();
}

}  // namespace pc
