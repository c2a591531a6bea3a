// Whole-file reads and replacements for the name, settings and progress files.
#include "records/whole_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/dos.h"

namespace qlt {

bool ReadFileStart(const char* name, size_t max_bytes, std::vector<uint8_t>& bytes) {
  bytes.clear();
  std::FILE* file = dos::OpenFile(name, "rb");
  if (file == nullptr) return false;
  bytes.resize(max_bytes);
  const size_t got = std::fread(bytes.data(), 1, max_bytes, file);
  bytes.resize(got);
  std::fclose(file);
  return true;
}

bool FileIsThere(const char* name) {
  struct stat info {};
  return name != nullptr && ::stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

WriteResult ReplaceFile(const char* name, std::span<const uint8_t> bytes) {
  // "QLT.CFG" is written as "QLT.CF$" first: a plain name beside it.
  // A read-only file stays as it is: the rename would replace it. So does a folder, a named
  // pipe or a device by that name: it is no file of ours to replace, and opening it could wait.
  if (dos::ReadOnlyFile(name) || dos::SpecialFile(name)) return WriteResult::CannotCreate;
  if (dos::LinkedFile(name)) {
    // The rename would put a file in the link's place: the file it leads to is written over.
    std::FILE* file = dos::OpenFile(name, "wb");
    if (file == nullptr) return WriteResult::CannotCreate;
    const bool whole = dos::WriteFile(file, bytes.data(), bytes.size(), 1) == 1;
    return std::fclose(file) == 0 && whole ? WriteResult::Written : WriteResult::Failed;
  }
  std::string scratch(name);
  scratch.back() = '$';
  std::FILE* file = dos::OpenFile(scratch.c_str(), "wb");
  if (file == nullptr) return WriteResult::CannotCreate;
  const bool whole = dos::WriteFile(file, bytes.data(), bytes.size(), 1) == 1;
  const bool closed = std::fclose(file) == 0;
  if (!whole || !closed || !dos::RenameFile(scratch.c_str(), name)) {
    dos::RemoveFile(scratch.c_str());
    return WriteResult::Failed;
  }
  return WriteResult::Written;
}

}  // namespace qlt
