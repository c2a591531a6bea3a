// The instrument in a whole run of QLT: a MIDI keyboard's notes are sounded and shown for 0.3 s,
// clicks on keys play them once, and notes off the keyboard or clicks on its frame leave the
// screen as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/qlt_run.h"

namespace qlt {
namespace {

using testing::RunQltScripted;

// The MIDI bytes QLT sent to the MPU-401, each with its time in hundredths.
struct Sent {
  int time_cs;
  std::string bytes;
};
std::vector<Sent> MpuMessages(const std::vector<std::string>& trace) {
  std::vector<Sent> sent;
  for (const std::string& line : trace) {
    const size_t at = line.find(" mpu ");
    if (at == std::string::npos) continue;
    if (sent.empty() || sent.back().bytes.size() >= 8) sent.push_back({std::stoi(line), ""});
    sent.back().bytes += (sent.back().bytes.empty() ? "" : " ") + line.substr(at + 5);
  }
  return sent;
}

// The MPU-401 probe at start takes two seconds of machine time; input comes after it.
constexpr const char* kStart = "wait 3000\n";

std::vector<uint8_t> ScreenAfter(const std::string& script, std::vector<Sent>* sent = nullptr) {
  std::vector<uint8_t> screen;
  const auto result =
      RunQltScripted({"U"}, script, {}, [&](pc::Machine& m) { screen = m.screen().pixels(); });
  EXPECT_EQ(result.status, 3);
  if (sent != nullptr) *sent = MpuMessages(result.trace);
  return screen;
}

TEST(MainScreenInstrument, KeyboardNotesSoundForAThirdOfASecond) {
  std::vector<Sent> sent;
  const std::vector<uint8_t> idle = ScreenAfter(std::string(kStart) + "wait 1000\n");
  const std::vector<uint8_t> after = ScreenAfter(
      std::string(kStart) +
          "midi 90 3d 40\nwait 500\nmidi 90 14 40\nwait 500\nmidi 90 7f 40\nwait 1000\n",
      &sent);
  EXPECT_EQ(after, idle) << "every key is released again";
  ASSERT_EQ(sent.size(), 6u);
  // C sharp, then the notes below and above the keyboard: sounded, though no key shows them.
  const char* const expected[] = {"90 3d 32", "90 3d 00", "90 14 32",
                                  "90 14 00", "90 7f 32", "90 7f 00"};
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].bytes, expected[i]) << i;
    if (i % 2 == 1) {
      EXPECT_EQ(sent[i].time_cs - sent[i - 1].time_cs, 30) << i;
    }
  }
}

// What came with or after a shown note, before it ended, is emptied out of the MIDI input: a
// second note in the same burst is neither sounded nor shown.
TEST(MainScreenInstrument, NotesThatCameWhileOneWasShownAreDropped) {
  std::vector<Sent> sent;
  const std::vector<uint8_t> idle = ScreenAfter(std::string(kStart) + "wait 1000\n");
  const std::vector<uint8_t> after =
      ScreenAfter(std::string(kStart) + "midi 90 3c 40 90 3e 40\nwait 1000\n", &sent);
  EXPECT_EQ(after, idle);
  std::vector<std::string> bytes;
  for (const Sent& s : sent) bytes.push_back(s.bytes);
  EXPECT_EQ(bytes, (std::vector<std::string>{"90 3c 32", "90 3c 00"}));
}

TEST(MainScreenInstrument, AClickPlaysTheKeyOnceAndTheFrameNothing) {
  std::vector<Sent> sent;
  const std::vector<uint8_t> idle = ScreenAfter(std::string(kStart) + "wait 1000\n");
  // Middle of white key 0; the gap right of it; a black key; the frame; the keyboard's black
  // border below the keys.
  const std::vector<uint8_t> after =
      ScreenAfter(std::string(kStart) +
                      "click 20 320\nwait 100\nclick 35 320\nwait 100\nclick 30 250\nwait 100\n"
                      "click 14 300\nwait 100\nclick 300 337\nwait 1000\n",
                  &sent);
  EXPECT_EQ(after, idle);
  std::vector<std::string> bytes;
  for (const Sent& s : sent) bytes.push_back(s.bytes);
  EXPECT_EQ(bytes, (std::vector<std::string>{"90 24 32", "90 24 00", "90 24 32", "90 24 00",
                                             "90 25 32", "90 25 00"}));
}

}  // namespace
}  // namespace qlt
