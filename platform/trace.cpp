// The device trace, in memory and optionally in a file.
#include "platform/trace.h"

#include <cstdio>

#include "platform/machine_clock.h"

namespace pc {

Trace::Trace(const MachineClock& clock, const std::string& path) : clock_(clock) {
  if (!path.empty()) {
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) std::fprintf(stderr, "QLT: cannot write the trace %s\n", path.c_str());
  }
}

Trace::~Trace() {
  if (file_ != nullptr) std::fclose(file_);
}

void Trace::Event(std::string_view device, std::string_view text) {
  std::string line = std::to_string(clock_.now_us() / 10000);
  line += ' ';
  line += device;
  line += ' ';
  line += text;
  if (file_ != nullptr) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
  }
  lines_.push_back(std::move(line));
}

void Trace::Byte(std::string_view device, uint8_t value) {
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", value);
  Event(device, hex);
}

}  // namespace pc
