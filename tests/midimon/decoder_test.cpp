// The decoding table: every status kind, running status after each channel message, the
// filter, system exclusive, and what a wild or cut-off stream prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midimon/decoder.h"
#include "platform/console.h"

namespace midimon {
namespace {

class ListSource : public ByteSource {
 public:
  explicit ListSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::optional<uint8_t> Next() override {
    if (at_ >= bytes_.size()) return std::nullopt;
    return bytes_[at_++];
  }

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

struct DecodeCase {
  std::vector<uint8_t> bytes;
  std::string text;
  bool filter = false;
};

std::string Decode(const DecodeCase& c) {
  std::string out;
  con::OutputSink previous = con::SetOutputSink([&out](std::string_view t) { out += t; });
  ListSource source(c.bytes);
  MessageDecoder decoder(c.filter);
  while (decoder.DecodeNext(source)) {}
  con::SetOutputSink(std::move(previous));
  return out;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string s;
  for (uint8_t b : bytes) {
    char h[4];
    std::snprintf(h, sizeof h, "%02x ", b);
    s += h;
  }
  return s;
}

void ExpectTable(const std::vector<DecodeCase>& cases) {
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(Decode(c), c.text) << Hex(c.bytes) << (c.filter ? "(filter)" : "");
  }
}

TEST(DecoderTest, StatusKinds) {
  ExpectTable({
      {{0x90, 0x3C, 0x40}, "90h (NOTE ON), CHANNEL  1, NOTE#  60, VELOCITY  64\n"},
      {{0x9F, 0x7F, 0x7F}, "9fh (NOTE ON), CHANNEL 16, NOTE# 127, VELOCITY 127\n"},
      {{0x83, 0x3C, 0x05}, "83h (NOTE OFF), CHANNEL  4, NOTE#  60, VELOCITY   5\n"},
      {{0xB0, 0x07, 0x64}, "b0h (CONTROL CHG), CHANNEL  1, BYTE2   7, BYTE3 100\n"},
      {{0xC5, 0x10}, "c5h (PGM CHG), CHANNEL  6, PATCH#  16\n"},
      {{0xE1, 0x00, 0x40}, "e1h (PITCH BEND), CHANNEL  2, LSB  0, MSB 40\n"},
      {{0xEA, 0x7F, 0x0B}, "eah (PITCH BEND), CHANNEL 11, LSB 7f, MSB  b\n"},
      {{0xD2, 0x33}, "d2h (AFTERTOUCH), CHANNEL  3, DATA 33\n"},
      {{0xD0, 0x05}, "d0h (AFTERTOUCH), CHANNEL  1, DATA  5\n"},
      {{0xA3}, "DATA: a3\n"},
      {{0xFE}, "DATA: fe\n"},
      {{0xF8, 0xF1, 0xFF}, "DATA: f8\nDATA: f1\nDATA: ff\n"},
      {{0xF0, 0x43, 0x10, 0x4C, 0xF7},
       "\nSYSTEM EXCLUSIVE\nDATA: 43H\nDATA: 10H\nDATA: 4cH\nEND OF EXCLUSIVE\n\n"},
      {{0xF0, 0xF7}, "\nSYSTEM EXCLUSIVE\nEND OF EXCLUSIVE\n\n"},
      // Inside an exclusive message every byte is data, status bytes included.
      {{0xF0, 0x90, 0xFE, 0x01, 0xF7, 0xFE},
       "\nSYSTEM EXCLUSIVE\nDATA: 90H\nDATA: feH\nDATA: 1H\nEND OF EXCLUSIVE\n\nDATA: fe\n"},
  });
}

TEST(DecoderTest, RunningStatus) {
  const std::string on = "90h (NOTE ON), CHANNEL  1, NOTE#  60, VELOCITY  64\n";
  const std::string off = "80h (NOTE OFF), CHANNEL  1, NOTE#  60, VELOCITY  64\n";
  const std::string bend = "e0h (PITCH BEND), CHANNEL  1, LSB  0, MSB 40\n";
  ExpectTable({
      // Before any status the loop acts as after a note-on.
      {{0x3C, 0x40}, "NOTE# 60, VELOCITY  64\n"},
      {{0x3C, 0x00}, "NOTE# 60, OFF\n"},
      {{0x90, 0x3C, 0x40, 0x3C, 0x00, 0x3E, 0x50}, on + "NOTE# 60, OFF\nNOTE# 62, VELOCITY  80\n"},
      // After a note-off every running note is an off; its velocity is read but not shown.
      {{0x80, 0x3C, 0x40, 0x3C, 0x40, 0x3E, 0x00}, off + "NOTE# 60, OFF\nNOTE# 62, OFF\n"},
      // A control change or program change leaves data shown as notes.
      {{0xB0, 0x07, 0x64, 0x3C, 0x40},
       "b0h (CONTROL CHG), CHANNEL  1, BYTE2   7, BYTE3 100\nNOTE# 60, VELOCITY  64\n"},
      {{0xC0, 0x05, 0x3E, 0x00}, "c0h (PGM CHG), CHANNEL  1, PATCH#   5\nNOTE# 62, OFF\n"},
      {{0xE0, 0x00, 0x40, 0x05, 0x41}, bend + "PITCH BEND LSB 5, MSB: 41\n"},
      // Aftertouch, system bytes, exclusive and 0xAn leave the running status alone.
      {{0xE0, 0x00, 0x40, 0xD0, 0x10, 0xFE, 0xA0, 0xF0, 0x01, 0xF7, 0x05, 0x41},
       bend + "d0h (AFTERTOUCH), CHANNEL  1, DATA 10\nDATA: fe\nDATA: a0\n"
              "\nSYSTEM EXCLUSIVE\nDATA: 1H\nEND OF EXCLUSIVE\n\nPITCH BEND LSB 5, MSB: 41\n"},
      {{0x80, 0x3C, 0x40, 0xFE, 0x3C, 0x40}, off + "DATA: fe\nNOTE# 60, OFF\n"},
  });
}

TEST(DecoderTest, FilterHidesSystemBytesButNotExclusive) {
  ExpectTable({
      {{0xFE, 0xF8, 0xF1, 0xFF, 0x90, 0x3C, 0x40, 0xFE},
       "90h (NOTE ON), CHANNEL  1, NOTE#  60, VELOCITY  64\n",
       true},
      {{0xF0, 0x01, 0xF7}, "\nSYSTEM EXCLUSIVE\nDATA: 1H\nEND OF EXCLUSIVE\n\n", true},
      {{0xFE}, "DATA: fe\n", false},
  });
}

TEST(DecoderTest, WildAndCutOffStreams) {
  ExpectTable({
      // The bytes a message takes are taken whatever they are.
      {{0x90, 0x3C, 0xFE}, "90h (NOTE ON), CHANNEL  1, NOTE#  60, VELOCITY 254\n"},
      {{0xB0, 0x90, 0x3C, 0x40},
       "b0h (CONTROL CHG), CHANNEL  1, BYTE2 144, BYTE3  60\n"
       "NOTE# 64,"},
      // A stream that ends mid-message leaves what came printed.
      {{0x90, 0x3C}, "90h (NOTE ON), CHANNEL  1, NOTE#  60,"},
      {{0xE0, 0x00, 0x40, 0x05}, "e0h (PITCH BEND), CHANNEL  1, LSB  0, MSB 40\nPITCH BEND LSB 5,"},
      {{0xF0, 0x01}, "\nSYSTEM EXCLUSIVE\nDATA: 1H\n"},
  });
}

}  // namespace
}  // namespace midimon
