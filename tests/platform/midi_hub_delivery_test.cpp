// The MIDI input hub's delivery count, which lets idle polls skip their wait just after MIDI
// came: deliveries that carry a channel or data byte count, clock ticks and active sensing alone
// do not.
#include <gtest/gtest.h>

#include <vector>

#include "platform/midi_wire.h"

namespace pc {
namespace {

TEST(MidiInputHub, CountsDeliveriesThatCarryMoreThanRealTimeBytes) {
  MidiInputHub hub;
  struct Case {
    std::vector<uint8_t> bytes;
    uint64_t counted;
    const char* what;
  };
  const Case cases[] = {
      {{0x90, 0x3C, 0x40}, 1, "a note-on"},
      {{0xF8}, 0, "a clock tick"},
      {{0xFE}, 0, "active sensing"},
      {{0xF8, 0x3C}, 1, "a data byte behind a clock tick"},
      {{0xF0, 0x7E, 0xF7}, 1, "a system-exclusive message's data"},
      {{}, 0, "nothing"},
  };
  uint64_t before = hub.deliveries();
  for (const Case& c : cases) {
    hub.Deliver(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(hub.deliveries() - before, c.counted) << c.what;
    before = hub.deliveries();
  }
}

}  // namespace
}  // namespace pc
