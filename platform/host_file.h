// Host files opened so that nothing standing in a file's place can hold the program up: a named
// pipe, a device or a socket where a data file belongs is no file, and a file is read only up to
// the size its reader states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// What stands at a path.
enum class FileKind { Regular, Missing, Folder, Special };

// Opens a regular file with open(2)'s `flags` (O_RDONLY, O_WRONLY | O_CREAT | O_APPEND, ...) and
// answers its descriptor (close-on-exec), or -1 with errno set. Anything but a regular file is
// refused before it is opened, and the open itself does not wait (a pipe swapped in meanwhile
// is closed again); `kind`, when given, says what stands there. O_TRUNC cuts the file only once
// it proved regular. A failure to open leaves Missing in `kind` and errno from open(2).
int OpenRegularFile(const char* path, int flags, FileKind* kind = nullptr);

// Opens a file or a device (a printer file may be either) without waiting at the open: a named
// pipe nobody reads fails with ENXIO. The descriptor then blocks as usual.
int OpenWithoutWaiting(const char* path, int flags);

struct FileRead {
  enum class Outcome { Read, Missing, Folder, Special, TooLarge, Failed };
  Outcome outcome = Outcome::Failed;
  uint64_t size = 0;  // the file's size (Read, TooLarge)
  int error = 0;      // errno of Failed
};

// Reads a whole regular file of at most max_bytes into `bytes` (emptied unless Read). A file that
// is larger, or grows past the limit while it is read, is TooLarge.
FileRead ReadRegularFile(const std::string& path, size_t max_bytes, std::vector<uint8_t>& bytes);

}  // namespace pc
