// The device trace, in a file and, when asked, in memory.
#include "platform/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/machine_clock.h"

namespace pc {

// Each device event becomes one text line stamped with the machine clock, which goes to the file,
// to the list in memory, or to both. Byte turns its value into text and leaves the output to
// Event. A null file_ stands for "no file", whether none was asked for, the open failed or a later
// write failed.
Trace::Trace(const MachineClock& clock, const std::string& path, bool keep_lines,
             std::string program_name)
    : clock_(clock), path_(path), program_name_(std::move(program_name)), keep_lines_(keep_lines) {
  if (!path.empty()) {
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) {
      std::fprintf(stderr, "%s: cannot write the trace %s\n", program_name_.c_str(), path.c_str());
    }
  }
}

Trace::~Trace() {
  if (file_ != nullptr && std::fclose(file_) != 0) {
    // fclose gives up the stream even when it fails, so the pointer is cleared before WriteFailed
    // could close it again.
    file_ = nullptr;
    WriteFailed();
  }
}

void Trace::WriteFailed() {
  std::fprintf(stderr, "%s: cannot write the trace %s (%s); it stops here\n", program_name_.c_str(),
               path_.c_str(), std::strerror(errno));
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void Trace::Event(std::string_view device, std::string_view text) {
  if (file_ == nullptr && !keep_lines_) return;
  // Whole hundredths, the rest cut off: 1239999 us gives 123.
  std::string line = std::to_string(clock_.now_us() / 10000);
  line += ' ';
  line += device;
  line += ' ';
  line += text;
  if (file_ != nullptr) {
    // Flushed per line: a run that is killed leaves its trace whole.
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF ||
        std::fflush(file_) != 0) {
      WriteFailed();
    }
  }
  if (keep_lines_) lines_.push_back(std::move(line));
}

void Trace::Byte(std::string_view device, uint8_t value) {
  if (file_ == nullptr && !keep_lines_) return;
  // Two digits and the NUL.
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", value);
  Event(device, hex);
}

}  // namespace pc
