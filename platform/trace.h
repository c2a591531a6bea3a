// The device trace (QLT_TRACE): one line per device event, "<hundredths> <device> <event>", the
// machine time in hundredths of a second since start first. Kept in memory too for tests.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

class MachineClock;

class Trace {
 public:
  explicit Trace(const MachineClock& clock, const std::string& path = {});
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  void Event(std::string_view device, std::string_view text);
  // Convenience for the byte streams: "mpu 90", "dsp 3c".
  void Byte(std::string_view device, uint8_t value);

  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  const MachineClock& clock_;
  std::FILE* file_ = nullptr;
  std::vector<std::string> lines_;
};

}  // namespace pc
