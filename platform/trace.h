// The device trace (QLT_TRACE): one line per device event, "<hundredths> <device> <event>", the
// machine time in hundredths of a second since start first. Kept in memory only when asked (tests).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

class MachineClock;

class Trace {
 public:
  // A file that cannot be opened, or a write to it that fails (a full disk), is said once on
  // standard error; the run goes on without the file.
  Trace(const MachineClock& clock, const std::string& path = {}, bool keep_lines = true,
        std::string program_name = "QLT");
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  void Event(std::string_view device, std::string_view text);
  // Convenience for the byte streams: "mpu 90", "dsp 3c".
  void Byte(std::string_view device, uint8_t value);

  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  void WriteFailed();

  const MachineClock& clock_;
  std::string path_;
  std::string program_name_;
  bool keep_lines_ = true;
  std::FILE* file_ = nullptr;
  std::vector<std::string> lines_;
};

}  // namespace pc
