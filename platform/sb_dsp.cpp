// The emulated Sound Blaster DSP, MIDI commands only.
#include "platform/sb_dsp.h"

#include "platform/trace.h"

namespace pc {

namespace {
constexpr uint16_t kReset = 0x06, kReadData = 0x0A, kWrite = 0x0C, kReadStatus = 0x0E;
constexpr uint8_t kMidiReadPoll = 0x30, kMidiReadIrq = 0x31, kMidiWritePoll = 0x38, kVersion = 0xE1;
}  // namespace

SbDsp::SbDsp(Trace& trace, uint16_t base) : trace_(trace), base_(base) {
  input_.SetSignalling(false);
}

bool SbDsp::Claims(uint16_t port) const {
  // A signed difference, so a port below the base gives a negative offset that matches no
  // register.
  const int offset = port - base_;
  return offset == kReset || offset == kReadData || offset == kWrite || offset == kReadStatus;
}

// Ports and commands are the program's thread's; only the MIDI queue is shared with the host.
uint8_t SbDsp::Read(uint16_t port) {
  const int offset = port - base_;
  if (offset == kWrite) return 0x7F;  // bit 7 clear: ready for a command or data byte
  if (offset == kReadStatus) {
    // A queued MIDI byte shows here only after a read command. Before that it stays in the queue,
    // and the status reports nothing but command answers.
    const bool readable = !answers_.empty() || (midi_reading_ && !input_.empty());
    return readable ? 0xFF : 0x7F;
  }
  if (offset == kReadData) {
    if (!answers_.empty()) {
      const uint8_t byte = answers_.front();
      answers_.pop_front();
      return byte;
    }
    if (midi_reading_) return input_.Take().value_or(0xFF);
  }
  return 0xFF;
}

void SbDsp::Write(uint16_t port, uint8_t value) {
  const int offset = port - base_;
  if (offset == kReset) {
    // Reset takes two writes: a value with bit 0 set, then one with it clear, which queues the
    // 0xAA answer. A clear bit without the first write changes nothing. MIDI bytes already queued
    // survive the reset.
    if (value & 1) {
      in_reset_ = true;
    } else if (in_reset_) {
      in_reset_ = false;
      midi_reading_ = midi_write_next_ = false;
      input_.SetSignalling(false);
      answers_.clear();
      answers_.push_back(0xAA);
    }
    return;
  }
  if (offset != kWrite) return;
  // Checked before the command switch because a MIDI byte may equal a command: after 0x38, a
  // written 0x31 goes out as data. Each 0x38 covers one byte.
  if (midi_write_next_) {
    midi_write_next_ = false;
    trace_.Byte("dsp", value);
    output_.Send(value);
    return;
  }
  switch (value) {
    case kMidiReadPoll:
      midi_reading_ = true;
      input_.SetSignalling(false);
      break;
    case kMidiReadIrq:
      midi_reading_ = true;
      input_.SetSignalling(true);
      break;
    case kMidiWritePoll: midi_write_next_ = true; break;
    case kVersion:
      answers_.push_back(2);
      answers_.push_back(1);
      break;
    default: break;
  }
}

void SbDsp::MidiIn(uint8_t byte) { input_.Arrive(byte); }

void SbDsp::SetInputSignal(std::function<void()> signal) { input_.SetSignal(std::move(signal)); }

}  // namespace pc
