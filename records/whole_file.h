// Reading the start of a data file and replacing a data file whole, through the DOS file
// service: a write that fails leaves the old file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qlt {

// Reads at most max_bytes from the start of the file into `bytes`; false when it cannot be
// opened (missing, unreadable, or no regular file: a named pipe or a device reads as missing).
bool ReadFileStart(const char* name, size_t max_bytes, std::vector<uint8_t>& bytes);

// A file by the name is there, whether or not it could be read (a drive that was not ready, an
// error answered with NO): a file the program could not read is never replaced, since what it
// holds would be lost.
bool FileIsThere(const char* name);

enum class WriteResult { Written, CannotCreate, Failed };

// Writes the bytes to a scratch file beside it and renames that over the file, so a full disk
// never leaves a cut or empty file behind: CannotCreate when no file can be created, the file
// is read-only or the name stands for a folder, a named pipe or a device (nothing is changed),
// Failed when the bytes did not all go to disk (the old file stays). A name that links to a file
// elsewhere has that file written over in place.
WriteResult ReplaceFile(const char* name, std::span<const uint8_t> bytes);

}  // namespace qlt
