// Message assembly: running status expanded, real-time bytes passed through at once.
#include "platform/midi_message_assembler.h"

namespace pc {

void MidiMessageAssembler::Start(uint8_t status, int data_count) {
  message_.assign(1, status);
  data_needed_ = data_count;
  if (data_count == 0) {
    sink_(message_.data(), message_.size());
    message_.clear();
  }
}

void MidiMessageAssembler::Feed(uint8_t byte) {
  if (byte >= 0xF8) {
    // Real-time bytes may stand anywhere, even inside another message; undefined ones are dropped.
    if (byte != 0xF9 && byte != 0xFD) sink_(&byte, 1);
    return;
  }
  if (in_sysex_) {
    if (byte < 0x80) {
      if (message_.size() < kSysexLimit) {
        message_.push_back(byte);
      } else {
        in_sysex_ = false;  // too long for a host message: dropped whole
        message_.clear();
      }
      return;
    }
    in_sysex_ = false;
    if (byte == 0xF7) {
      message_.push_back(byte);
      sink_(message_.data(), message_.size());
      message_.clear();
      return;
    }
    message_.clear();  // cut off by another status: dropped, and the new status is taken below
  }
  if (byte >= 0x80) {
    data_needed_ = 0;
    message_.clear();
    if (byte < 0xF0) {
      running_status_ = byte;
      const uint8_t kind = byte & 0xF0;
      Start(byte, (kind == 0xC0 || kind == 0xD0) ? 1 : 2);
      return;
    }
    running_status_ = 0;  // system messages end running status
    switch (byte) {
      case 0xF0:
        in_sysex_ = true;
        message_.assign(1, byte);
        return;
      case 0xF1:
      case 0xF3: Start(byte, 1); return;
      case 0xF2: Start(byte, 2); return;
      case 0xF6: Start(byte, 0); return;
      default: return;  // 0xF4, 0xF5 (undefined) and a stray 0xF7
    }
  }
  if (data_needed_ == 0) {
    // A data byte after a complete message: running status starts the next one.
    if (running_status_ == 0) return;
    const uint8_t kind = running_status_ & 0xF0;
    message_.assign(1, running_status_);
    data_needed_ = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
  }
  message_.push_back(byte);
  if (--data_needed_ == 0) {
    sink_(message_.data(), message_.size());
    message_.clear();
  }
}

}  // namespace pc
