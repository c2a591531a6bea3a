// The help text of one help page file: read line by line into 51-character display lines, the
// table the help viewer pages through. The table owns its line buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qlt {

class HelpText {
 public:
  // Characters of a line that are shown; a read takes at most kReadLength characters, so a
  // longer line continues as the next table line.
  static constexpr int kShownLength = 51;
  static constexpr int kReadLength = 59;
  static constexpr int kLineBytes = 60;
  // What one help file may hold: the rest of a larger file is not read. The About Help page
  // states these limits. Only a regular file is a help file: a named pipe or a device in its
  // place is none (dos::OpenFile).
  static constexpr int kMaxLines = 1000;
  static constexpr long kMaxBytes = 48 * 1024;

  HelpText() { table_.push_back(nullptr); }
  ~HelpText();
  HelpText(HelpText&& other) noexcept;
  HelpText& operator=(HelpText&& other) noexcept;
  HelpText(const HelpText&) = delete;
  HelpText& operator=(const HelpText&) = delete;

  // Reads the file by plain name, at most kMaxBytes and kMaxLines table lines; false when it
  // cannot be opened or is no regular file (the table stays empty).
  bool Read(const char* file_name);

  // The lines, ended by a null entry: a text table for the viewer.
  const char* const* table() const { return table_.data(); }
  int16_t count() const { return static_cast<int16_t>(table_.size() - 1); }

 private:
  void Append(const char* raw, size_t length);
  void Clear();

  std::vector<char*> table_;  // line buffers of kLineBytes bytes, then nullptr
};

}  // namespace qlt
