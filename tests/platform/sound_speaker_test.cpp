// The PC speaker's ports: timer channel 2's divisor, the gate bits of port 0x61 and what the
// trace and the heard notes show of them.
#include <gtest/gtest.h>

#include "platform/io_bus.h"
#include "platform/pc_speaker.h"
#include "sound_fixture.h"

namespace pc::soundtest {
namespace {

using Strings = std::vector<std::string>;

TEST(SoundSpeaker, ToneSoundsOnlyWhileGateAndDataBitsAreBothSet) {
  struct Case {
    uint8_t port61;
    bool sounds;
  };
  const Case cases[] = {{0x03, true},  {0x4F, true},  {0x01, false},
                        {0x02, false}, {0x00, false}, {0xFC, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "0x61 = " << std::hex << int(c.port61));
    SoundMachine sound;
    PortOut(0x43, 0xB6);
    PortOut(0x42, 0x97);
    PortOut(0x42, 0x0A);  // 2711: 440.1 Hz
    PortOut(0x61, c.port61);
    EXPECT_EQ(PortIn(0x61), c.port61) << "reads give back the bits written";
    sound.Wait(200);
    EXPECT_EQ(Rms(sound.Window(0, 200)) > 0.01, c.sounds);
    EXPECT_EQ(Events(sound.machine(), "speaker"), c.sounds ? Strings{"on 440.1"} : Strings{});
  }
}

TEST(SoundSpeaker, DivisorSetsTheFrequencyAndTheNoteHeard) {
  struct Case {
    uint16_t divisor;
    const char* event;
    int note;
  };
  const Case cases[] = {
      {4560, "on 261.7", 60},
      {2711, "on 440.1", 69},
      {1000, "on 1193.2", 86},
      {0, "on 18.2", 14},  // 0 counts as 65536
  };
  SoundMachine sound;
  Strings expected;
  std::vector<int> notes;
  for (const Case& c : cases) {
    SpeakerOn(c.divisor);
    sound.Wait(10);
    SpeakerOff();
    expected.insert(expected.end(), {c.event, "off"});
    notes.push_back(c.note);
  }
  EXPECT_EQ(Events(sound.machine(), "speaker"), expected);
  EXPECT_EQ(sound.machine().TakeStartedNotes(), notes);
}

TEST(SoundSpeaker, NewDivisorWhileSoundingChangesThePitch) {
  SoundMachine sound;
  SpeakerOn(2711);
  sound.Wait(500);
  // Low byte then high byte; the tone changes when the divisor is complete.
  PortOut(0x42, uint8_t(1356 & 0xFF));
  EXPECT_EQ(Events(sound.machine(), "speaker"), Strings{"on 440.1"});
  PortOut(0x42, uint8_t(1356 >> 8));
  sound.Wait(500);
  EXPECT_NEAR(Fundamental(sound.Window(50, 450)), 440.1, 1.0);
  EXPECT_NEAR(Fundamental(sound.Window(550, 950)), 879.9, 1.5);
  EXPECT_EQ(Events(sound.machine(), "speaker"), (Strings{"on 440.1", "on 879.9"}));
}

TEST(SoundSpeaker, OtherTimerChannelsAndAModeByteLeaveOrStopTheTone) {
  SoundMachine sound;
  SpeakerOn(2711);
  PortOut(0x43, 0x36);  // channel 0, the system clock: not the speaker's
  PortOut(0x40, 0x00);
  EXPECT_EQ(sound.sound().speaker().frequency_hz(), PcSpeaker::kTimerClock_hz / 2711);
  PortOut(0x43, 0xB6);  // channel 2 again: silent until its divisor is loaded
  EXPECT_EQ(sound.sound().speaker().frequency_hz(), 0);
  PortOut(0x42, 0x97);
  PortOut(0x42, 0x0A);
  EXPECT_EQ(Events(sound.machine(), "speaker"), (Strings{"on 440.1", "off", "on 440.1"}));
  PortOut(0x43, 0x80);  // latch: the count reads back, low byte first
  EXPECT_EQ(PortIn(0x42), 0x97);
  EXPECT_EQ(PortIn(0x42), 0x0A);
}

}  // namespace
}  // namespace pc::soundtest
