// Decoding received MIDI bytes into the monitor's text, message by message, with the running
// status that decides how data bytes without a status byte are shown.
#pragma once

#include <cstdint>
#include <optional>

namespace midimon {

// Where the received bytes come from: the next one, waiting for it; nothing when the wait was
// ended by a key strike.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::optional<uint8_t> Next() = 0;
};

class MessageDecoder {
 public:
  explicit MessageDecoder(bool filter) : filter_(filter) {}

  // Takes one byte and the further bytes its message needs, printing as it goes. False when the
  // source ended.
  bool DecodeNext(ByteSource& source);

  uint8_t running_status() const { return running_status_; }

 private:
  bool ChannelMessage(uint8_t status, ByteSource& source);
  bool SystemExclusive(ByteSource& source);
  bool RunningStatusData(uint8_t data, ByteSource& source);

  bool filter_;
  uint8_t running_status_ = 0x90;
};

}  // namespace midimon
