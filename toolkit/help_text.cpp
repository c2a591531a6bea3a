// Reading a help page file into display lines.
#include "toolkit/help_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/fatal.h"
#include "platform/dos.h"

namespace qlt {

HelpText::~HelpText() { Clear(); }

HelpText::HelpText(HelpText&& other) noexcept : table_(std::move(other.table_)) {
  other.table_.assign(1, nullptr);
}

HelpText& HelpText::operator=(HelpText&& other) noexcept {
  if (this != &other) {
    Clear();
    table_ = std::move(other.table_);
    other.table_.assign(1, nullptr);
  }
  return *this;
}

void HelpText::Clear() {
  for (char* line : table_) FreeBlock(line);
  table_.assign(1, nullptr);
}

namespace {

// One read as the line reader of the C library does it: up to `limit` characters, ending after a
// line feed. Answers how many were read (0 at the end of the file); a NUL byte counts like any
// other character.
size_t ReadLine(std::FILE* file, char* buffer, size_t limit) {
  size_t count = 0;
  while (count < limit) {
    const int c = std::fgetc(file);
    if (c == EOF) break;
    buffer[count++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  return count;
}

}  // namespace

void HelpText::Append(const char* raw, size_t length) {
  auto* line = static_cast<char*>(MustAlloc(kLineBytes));
  if (length > static_cast<size_t>(kShownLength)) length = kShownLength;
  std::memset(line, ' ', kShownLength);
  for (size_t i = 0; i < length; ++i) {
    // Line ends, tabs and codes the font does not show become spaces.
    const auto code = static_cast<unsigned char>(raw[i]);
    line[i] = (code >= 32 && code <= 175) ? raw[i] : ' ';
  }
  line[kShownLength] = '\0';
  table_.back() = line;
  table_.push_back(nullptr);
}

bool HelpText::Read(const char* file_name) {
  Clear();
  std::FILE* file = dos::OpenFile(file_name, "rb");
  if (file == nullptr) return false;
  char buffer[kReadLength];
  // A read that finds nothing ends the file; a last line without a line end is still shown.
  // The table grows up to the limits.
  long read_bytes = 0;
  while (count() < kMaxLines && read_bytes < kMaxBytes) {
    const size_t limit = static_cast<size_t>(std::min<long>(kReadLength, kMaxBytes - read_bytes));
    const size_t length = ReadLine(file, buffer, limit);
    if (length == 0) break;
    read_bytes += static_cast<long>(length);
    Append(buffer, length);
  }
  std::fclose(file);
  // An empty file shows one blank page rather than a viewer one character wide.
  if (count() == 0) Append("", 0);
  return true;
}

}  // namespace qlt
