// The monitor's decoding table: one text block per received message, printed field by field
// as its bytes come in, with the running status kept between messages.
#include "midimon/decoder.h"

#include "platform/console.h"

namespace midimon {
namespace {

constexpr uint8_t kEndOfExclusive = 0xF7;

int ChannelOf(uint8_t status) { return (status & 0x0F) + 1; }

}  // namespace

bool MessageDecoder::DecodeNext(ByteSource& source) {
  const std::optional<uint8_t> first = source.Next();
  if (!first) return false;
  const uint8_t s = *first;
  if (s < 0x80) return RunningStatusData(s, source);
  if (s < 0xF0) return ChannelMessage(s, source);
  if (s == 0xF0) return SystemExclusive(source);
  if (!filter_) con::Printf("DATA: %2x\n", s);
  return true;
}

bool MessageDecoder::ChannelMessage(uint8_t s, ByteSource& source) {
  // Each field is printed as soon as its byte is in, so a cut-off message shows what came.
  auto field = [&source](const char* format) {
    const std::optional<uint8_t> byte = source.Next();
    if (byte) con::Printf(format, *byte);
    return byte.has_value();
  };
  const int channel = ChannelOf(s);
  switch (s & 0xF0) {
    case 0x90:
      running_status_ = 0x90;
      con::Printf("%xh (NOTE ON), CHANNEL %2d,", s, channel);
      return field(" NOTE# %3d,") && field(" VELOCITY %3d\n");
    case 0x80:
      running_status_ = 0x80;
      con::Printf("%xh (NOTE OFF), CHANNEL %2d,", s, channel);
      return field(" NOTE# %3d,") && field(" VELOCITY %3d\n");
    case 0xB0:
      running_status_ = 0xB0;
      con::Printf("%xh (CONTROL CHG), CHANNEL %2d,", s, channel);
      return field(" BYTE2 %3d,") && field(" BYTE3 %3d\n");
    case 0xC0:
      running_status_ = 0xC0;
      con::Printf("%xh (PGM CHG), CHANNEL %2d,", s, channel);
      return field(" PATCH# %3d\n");
    case 0xE0:
      running_status_ = 0xE0;
      con::Printf("%xh (PITCH BEND), CHANNEL %2d,", s, channel);
      return field(" LSB %2x,") && field(" MSB %2x\n");
    case 0xD0:
      con::Printf("%xh (AFTERTOUCH), CHANNEL %2d,", s, channel);
      return field(" DATA %2x\n");
    default:  // 0xA0-0xAF: polyphonic pressure is shown as its status byte only
      con::Printf("DATA: %x\n", s);
      return true;
  }
}

bool MessageDecoder::SystemExclusive(ByteSource& source) {
  con::Print("\nSYSTEM EXCLUSIVE\n");
  for (;;) {
    const std::optional<uint8_t> byte = source.Next();
    if (!byte) return false;
    if (*byte == kEndOfExclusive) break;
    con::Printf("DATA: %xH\n", *byte);
  }
  con::Print("END OF EXCLUSIVE\n\n");
  return true;
}

bool MessageDecoder::RunningStatusData(uint8_t s, ByteSource& source) {
  if (running_status_ == 0xE0) {
    con::Printf("PITCH BEND LSB %d,", s);
    const std::optional<uint8_t> msb = source.Next();
    if (!msb) return false;
    con::Printf(" MSB: %2x\n", *msb);
    return true;
  }
  con::Printf("NOTE# %d,", s);
  const std::optional<uint8_t> velocity = source.Next();
  if (!velocity) return false;
  // After a note-off every running-status note is an off, whatever its velocity.
  if (running_status_ == 0x80 || *velocity == 0) {
    con::Print(" OFF\n");
  } else {
    con::Printf(" VELOCITY %3d\n", *velocity);
  }
  return true;
}

}  // namespace midimon
