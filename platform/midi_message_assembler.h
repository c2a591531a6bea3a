// Whole MIDI messages from a byte stream: what a program writes to an interface byte by byte,
// regrouped for host MIDI systems that take one complete message at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace pc {

// Turns the byte stream a program writes to a MIDI interface into whole messages, as host MIDI
// systems take them: running status is expanded, real-time bytes pass at once, a system-exclusive
// message is kept together (and dropped when it grows past kSysexLimit or is cut off).
class MidiMessageAssembler {
 public:
  static constexpr size_t kSysexLimit = 4096;
  using Sink = std::function<void(const uint8_t* bytes, size_t count)>;

  explicit MidiMessageAssembler(Sink sink) : sink_(std::move(sink)) {}
  void Feed(uint8_t byte);

 private:
  void Start(uint8_t status, int data_count);

  Sink sink_;
  uint8_t running_status_ = 0;  // 0: data bytes without a status are dropped
  int data_needed_ = 0;
  std::vector<uint8_t> message_;
  bool in_sysex_ = false;
};

}  // namespace pc
