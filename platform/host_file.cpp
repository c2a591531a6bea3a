// Opening and reading host files without waiting on whatever stands in their place.
#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pc {
namespace {

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  return S_ISDIR(mode) ? FileKind::Folder : FileKind::Special;
}

int Refuse(FileKind what, FileKind* kind) {
  if (kind != nullptr) *kind = what;
  errno = what == FileKind::Folder ? EISDIR : ENXIO;
  return -1;
}

// Clears O_NONBLOCK, which served only the open.
bool Blocking(int fd) {
  const int status = ::fcntl(fd, F_GETFL);
  return status >= 0 && ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == 0;
}

}  // namespace

int OpenRegularFile(const char* path, int flags, FileKind* kind) {
  if (kind != nullptr) *kind = FileKind::Missing;
  // Looked at first, so that no device is opened at all (opening one may do something).
  struct stat info {};
  if (::stat(path, &info) == 0 && !S_ISREG(info.st_mode)) return Refuse(KindOf(info.st_mode), kind);
  const int fd = ::open(path, (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ENXIO) return Refuse(FileKind::Special, kind);  // a pipe without a reader
    if (errno == EISDIR) return Refuse(FileKind::Folder, kind);
    return -1;
  }
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Refuse(KindOf(info.st_mode), kind);
  }
  if (!Blocking(fd) || ((flags & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0)) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  if (kind != nullptr) *kind = FileKind::Regular;
  return fd;
}

int OpenWithoutWaiting(const char* path, int flags) {
  const int fd = ::open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (!Blocking(fd)) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

FileRead ReadRegularFile(const std::string& path, size_t max_bytes, std::vector<uint8_t>& bytes) {
  bytes.clear();
  FileRead result;
  FileKind kind = FileKind::Missing;
  const int fd = OpenRegularFile(path.c_str(), O_RDONLY, &kind);
  if (fd < 0) {
    result.error = errno;
    if (kind == FileKind::Folder)
      result.outcome = FileRead::Outcome::Folder;
    else if (kind == FileKind::Special)
      result.outcome = FileRead::Outcome::Special;
    else if (errno == ENOENT)
      result.outcome = FileRead::Outcome::Missing;
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0) result.size = static_cast<uint64_t>(info.st_size);
  if (result.size > max_bytes) {
    ::close(fd);
    result.outcome = FileRead::Outcome::TooLarge;
    return result;
  }
  // Read to the end, one byte past the limit at most, so a file that grew meanwhile is told
  // from one that fits exactly.
  bytes.resize(static_cast<size_t>(std::min<uint64_t>(result.size, max_bytes)) + 1);
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > max_bytes) break;
      bytes.resize(std::min(bytes.size() * 2, max_bytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = errno;
      ::close(fd);
      bytes.clear();
      return result;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got > max_bytes) {
    bytes.clear();
    result.size = got;
    result.outcome = FileRead::Outcome::TooLarge;
    return result;
  }
  bytes.resize(got);
  result.size = got;
  result.outcome = FileRead::Outcome::Read;
  return result;
}

}  // namespace pc
