// The MIDI input buffers and the note parser: one message per call, messages cut off by a poll
// put back to be completed later, MIDI Thru echo as bytes are taken in.
#include "sound/midi_input.h"

#include "core/global_settings.h"
#include "sound/dsp_midi.h"
#include "sound/mpu_port.h"

namespace qlt {
namespace {

constexpr int16_t kNoteOn = 0x90, kNoteOff = 0x80, kPitchBend = 0xE0;

MidiInputBuffer mpuBuffer;
MidiInputBuffer dspBuffer;

void Clear(MidiInputBuffer& buffer) { buffer = MidiInputBuffer{}; }

void Rewind(MidiInputBuffer& buffer) {
  buffer.readIndex = 0;
  buffer.writeIndex = 0;
  buffer.full = false;
}

void Append(MidiInputBuffer& buffer, int16_t byte) {
  if (buffer.readIndex == buffer.End()) Rewind(buffer);
  if (buffer.full) {
    buffer.bytes[MidiInputBuffer::kEntries - 1] = byte;
    return;
  }
  buffer.bytes[buffer.writeIndex] = byte;
  if (buffer.writeIndex < MidiInputBuffer::kEntries - 1) {
    ++buffer.writeIndex;
  } else {
    buffer.full = true;
  }
}

// Reads the port until no byte waits; system and real-time bytes (0xF0 and up) are dropped.
template <class ReadPort>
void TakeIn(MidiInputBuffer& buffer, ReadPort readPort, bool echo) {
  for (int i = 0; i < kMaxReadsPerDrain; ++i) {
    const int16_t byte = readPort();
    if (byte == -1) break;
    if (byte >= 0xF0) continue;
    Append(buffer, byte);
    if (echo) MpuEchoByte(byte);
  }
  if (buffer.readIndex == buffer.End()) Rewind(buffer);
}

enum class Data { Taken, Missing, Interrupted };

// One message's worth of taking and putting back bytes.
class Reader {
 public:
  explicit Reader(MidiInputBuffer& buffer) : buffer_(buffer) {}

  bool Take(int16_t& byte) {
    if (buffer_.readIndex >= buffer_.End()) return false;
    byte = buffer_.bytes[buffer_.readIndex++];
    return true;
  }

  // A data byte of the current message. A status byte in its place is left where it is: it
  // starts the next message, and the current one is abandoned.
  Data TakeData(int16_t& byte) {
    if (buffer_.readIndex >= buffer_.End()) return Data::Missing;
    if (buffer_.bytes[buffer_.readIndex] >= 0x80) return Data::Interrupted;
    byte = buffer_.bytes[buffer_.readIndex++];
    return Data::Taken;
  }

  void PutBack(int16_t byte) {
    if (buffer_.readIndex > 0) --buffer_.readIndex;
    buffer_.bytes[buffer_.readIndex] = byte;
  }

  // The message runs past the held bytes: put it back whole to be completed by a later call.
  // In a full buffer it can never complete (each new byte replaces the last), so it is dropped
  // with everything held, which lets input flow again.
  void PutBackIncomplete(int16_t status, int16_t first = -1) {
    if (first != -1) PutBack(first);
    PutBack(status);
    if (buffer_.full) Rewind(buffer_);
  }

  // Two data bytes after `status`; the velocity-like second byte, or -1 when incomplete.
  int16_t TakeTwo(int16_t status, int16_t& first) {
    const Data one = TakeData(first);
    if (one == Data::Interrupted) return -1;
    if (one == Data::Missing) {
      PutBackIncomplete(status);
      return -1;
    }
    int16_t second = 0;
    const Data two = TakeData(second);
    if (two == Data::Interrupted) return -1;
    if (two == Data::Missing) {
      PutBackIncomplete(status, first);
      return -1;
    }
    return second;
  }

 private:
  MidiInputBuffer& buffer_;
};

// One message from the buffer: its note when it is a note-on with a velocity above 0, else 0.
int16_t ParseOne(MidiInputBuffer& buffer) {
  Reader reader(buffer);
  int16_t status = 0;
  if (!reader.Take(status)) return 0;
  int16_t first = 0;
  if (status >= 0x90 && status <= 0x9F) {
    buffer.runningStatus = kNoteOn;
    const int16_t velocity = reader.TakeTwo(status, first);
    return velocity > 0 ? first : 0;
  }
  if (status >= 0x80 && status <= 0x8F) {
    buffer.runningStatus = kNoteOff;
    reader.TakeTwo(status, first);
    return 0;
  }
  if (status >= 0xE0 && status <= 0xEF) {
    buffer.runningStatus = kPitchBend;
    reader.TakeTwo(status, first);
    return 0;
  }
  if (status >= 0xD0 && status <= 0xDF) {
    if (reader.TakeData(first) == Data::Missing) reader.PutBackIncomplete(status);
    return 0;
  }
  if (status < 0x80) {
    // A data byte under running status: the first of a two-byte message.
    first = status;
    int16_t second = 0;
    const Data two = reader.TakeData(second);
    if (two == Data::Missing) reader.PutBackIncomplete(first);
    if (two != Data::Taken || second == 0) return 0;
    return buffer.runningStatus == kNoteOn ? first : 0;
  }
  // 0xA0-0xCF: consumed alone; their data bytes follow as data under the running status.
  return 0;
}

}  // namespace

int16_t MidiNextNote() {
  TakeIn(mpuBuffer, MpuReadByte, globalSettings.midiThru != 0);
  return ParseOne(mpuBuffer);
}

int16_t DspMidiNextNote() {
  TakeIn(dspBuffer, DspMidiRead, false);
  return ParseOne(dspBuffer);
}

void MidiInputFlush() {
  for (int i = 0; i < kMaxReadsPerDrain; ++i) {
    const int16_t byte = MpuReadByte();
    if (byte == -1) break;
    if (globalSettings.midiThru) MpuEchoByte(byte);
  }
  Clear(mpuBuffer);
}

void ClearDspMidiBuffer() { Clear(dspBuffer); }

void ResetSoundState() {
  Clear(mpuBuffer);
  Clear(dspBuffer);
  sbBasePort = kDefaultSbBasePort;
}

}  // namespace qlt
