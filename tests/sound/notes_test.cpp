// The note operations: which device a note goes to, the bytes and tones it makes there, and which
// waits input may cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fm_kit.h"
#include "platform/io_bus.h"
#include "platform/pc_speaker.h"
#include "platform/sound_system.h"
#include "sound/dsp_midi.h"
#include "sound/mpu_port.h"
#include "sound/notes.h"
#include "sound/sound_devices.h"
#include "tests/sound/device_rig.h"
#include "tests/sound/port_recorder.h"

namespace qlt::testing {
namespace {

using Events = std::vector<std::string>;

// Plays notes on a simulated machine and compares what reached the devices: speaker port writes,
// MIDI bytes or FM and speaker trace events. A rig supplies the machine, and the tests set the
// device flags in globalSettings and the volume and channel in the option set, which the note
// calls read when they run. Traces are cleared between setup and the notes under test, so the
// expected lists hold the notes' own output. An interface must be put into UART mode before notes
// are sent to it. Timed tests count durations in units of 10 ms.
pc::MachineConfig WithFmDriver() {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.adlib_driver = true;
  return config;
}

// The speaker's ports with a recorder in place of the timer and speaker: every write the program
// makes, and port 0x61 read back with its other bits set (they must survive).
class SpeakerPortsTest : public ::testing::Test, public DeviceRig {
 protected:
  SpeakerPortsTest() {
    // The real speaker has to leave the bus before the recorder joins it, because both claim these
    // ports.
    machine().io().Detach(&machine().sound().speaker());
    ports_.emplace(std::map<uint16_t, uint8_t>{{0x42, 0}, {0x43, 0}, {0x61, 0x30}});
  }
  // Optional because the recorder attaches itself when built, which has to wait until the
  // constructor body has detached the speaker. As a member it is destroyed before the DeviceRig
  // base, so it detaches while the machine still exists.
  std::optional<PortRecorder> ports_;
};

TEST_F(SpeakerPortsTest, ANoteSetsTheTimerDivisorAndTheGateBitsAndSilentNotesTouchNothing) {
  struct Case {
    int16_t note;
    uint16_t divisor;  // 0: no tone
  };
  // The divisor must fit 16 bits. At 18 Hz it would be 1193181 / 18 = 66287, which is too large,
  // while 19 Hz gives 62799, so note 16 is the lowest that sounds.
  const Case cases[] = {
      {0, 0},
      {12, 0},
      {13, 0},
      {15, 0},  // 16-18 Hz: no tone
      {16, 1193181 / 19},
      {60, 1193181 / 262},
      {69, 2711},
      {119, 1193181 / 7902},
      {120, 0},
      {127, 0},
  };
  for (const Case& c : cases) {
    ports_->Clear();
    NoteOn(c.note, 0);
    std::vector<std::pair<uint16_t, uint8_t>> expected;
    if (c.divisor != 0) {
      // The control write comes first, then the low byte and the high byte of the divisor. Note 69
      // has 2711, or 0x0A97, so port 0x42 gets 97 and then 0A. The gate bits go on last, once the
      // divisor is complete: 0x30 | 0x03 = 0x33.
      expected = {{0x43, 0xB6},
                  {0x42, uint8_t(c.divisor & 0xFF)},
                  {0x42, uint8_t(c.divisor >> 8)},
                  {0x61, 0x33}};
    }
    EXPECT_EQ(ports_->writes(), expected) << "note " << c.note;
    ports_->Clear();
    NoteOff(c.note, 3);
    // The stop writes port 0x61 for silent notes as well, so NoteOff is harmless after a NoteOn
    // that made no tone.
    EXPECT_EQ(ports_->writes(), (std::vector<std::pair<uint16_t, uint8_t>>{{0x61, 0x30}}))
        << "note " << c.note << ": the stop clears only the gate bits";
  }
}

TEST(SpeakerTableTest, MatchesEqualTemperamentWhereItSounds) {
  EXPECT_EQ(SpeakerFrequencyTable[69], 440);
  EXPECT_EQ(SpeakerFrequencyTable[13], 16);
  EXPECT_EQ(SpeakerFrequencyTable[119], 7902);
  for (int note = 16; note < 120; ++note) {
    const double tempered_hz = 440.0 * std::pow(2.0, (note - 69) / 12.0);
    // The table holds whole hertz, so rounding weighs most on low notes. The extra 1 Hz covers
    // that: note 16 is 20.6 Hz and may be off by about 1.6, note 69 by about 14.
    EXPECT_NEAR(SpeakerFrequencyTable[note], tempered_hz, tempered_hz * 0.03 + 1) << note;
  }
}

class NotesTest : public ::testing::Test, public DeviceRig {
 protected:
  // A failed ASSERT returns from this helper alone, and the test body that called it carries on.
  void UartMode() { ASSERT_EQ(MpuCommand(kMpuUartMode), kMpuAcknowledge); }
};

TEST_F(NotesTest, TheInterfaceGetsAStatusWithEveryMessageOnTheOptionSetsChannel) {
  UartMode();
  globalSettings.mpuActive = 1;
  options().volume = 100;
  struct Case {
    int16_t channel;
    const char* status;
  };
  // A damaged settings file's channel is kept to 1-16: the status stays a note-on.
  for (const Case& c :
       {Case{1, "90"}, Case{16, "9f"}, Case{0, "90"}, Case{40, "9f"}, Case{-3, "90"}}) {
    machine().trace().Clear();
    options().midiChannel = c.channel;
    NoteOn(60, 2);
    NoteOff(60, 2);
    PlayNoteSteady(62, 5, 0);
    // Channel 1 gives status 90 and channel 16 gives 9f. The voice argument leaves no trace in the
    // status. A note is stopped by a note-on with velocity 00, not by a separate note-off status.
    EXPECT_EQ(Traced("mpu"), (Events{c.status, "3c", "64", c.status, "3c", "00",  //
                                     c.status, "3e", "64", c.status, "3e", "00"}))
        << "channel " << c.channel;
  }
}

TEST_F(NotesTest, TheVelocityIsTheVolumeKeptTo1To100) {
  UartMode();
  globalSettings.mpuActive = 1;
  options().midiChannel = 1;
  struct Case {
    int16_t volume;
    const char* velocity;
  };
  // A damaged settings file's volume: 1000 went out as e8, a status byte; 0 and -32768 as
  // velocity 0, which stops the note at once.
  for (const Case& c : {Case{1, "01"}, Case{100, "64"}, Case{101, "64"}, Case{1000, "64"},
                        Case{0, "01"}, Case{-32768, "01"}, Case{255, "64"}}) {
    machine().trace().Clear();
    options().volume = c.volume;
    NoteOn(60, 2);
    NoteOff(60, 2);
    // The lower limit of 1 applies to the starting velocity alone; the stop still needs its 00.
    EXPECT_EQ(Traced("mpu"), (Events{"90", "3c", c.velocity, "90", "3c", "00"}))
        << "volume " << c.volume;
  }
}

TEST_F(NotesTest, ANoteOutsideTheMidiRangeSoundsNothing) {
  UartMode();
  globalSettings.mpuActive = 1;
  options().midiChannel = 1;
  options().volume = 100;
  // A damaged file's tonic (255) went out as the note byte ff, a status byte.
  for (int16_t note : {-1, 128, 255, 32767, -32768}) {
    machine().trace().Clear();
    NoteOn(note, 0);
    NoteOff(note, 0);
    PlayNote(note, 2, 0);
    EXPECT_EQ(Traced("mpu"), Events{}) << note;
  }
  for (int16_t note : {0, 127}) {
    machine().trace().Clear();
    PlayNote(note, 2, 0);
    // The two ends of the range sound normally: three bytes to start the note and three to stop
    // it.
    EXPECT_EQ(Traced("mpu").size(), 6u) << note;
  }
}

TEST(NoteRoutingTest, TheFirstDeviceFlagThatIsSetTakesTheNote) {
  struct Case {
    const char* what;
    int16_t fm_card, sb_midi, sb_input_only, sb_fm, mpu;
    const char* device;
    Events events;
  };
  // Each row clears the flags that won in the rows before it, so the next device in the order gets
  // the note. Note 64 is 40 in hex and the default volume 50 is 32. The speaker reports 330.1 Hz
  // rather than 329.6 because it plays a whole-number divisor: 1193181 / 3615.
  const Case cases[] = {
      {"every flag: the resident driver", 1, 1, 0, 1, 1, "fm", {"on 2 329.6", "off 2"}},
      {"Sound Blaster MIDI", 0, 1, 0, 1, 1, "dsp", {"90", "40", "32", "90", "40", "00"}},
      {"Sound Blaster MIDI for input only",
       0,
       1,
       1,
       0,
       1,
       "mpu",
       {"90", "40", "32", "90", "40", "00"}},
      {"Sound Blaster FM", 0, 0, 0, 1, 1, "fm", {"on 2 329.6", "off 2"}},
      {"MIDI interface", 0, 0, 0, 0, 1, "mpu", {"90", "40", "32", "90", "40", "00"}},
      {"no flag: the speaker", 0, 0, 0, 0, 0, "speaker", {"on 330.1", "off"}},
  };
  for (const Case& c : cases) {
    // A new machine for each row keeps one row's probes and sounding notes out of the next.
    DeviceRig rig(WithFmDriver());
    ASSERT_EQ(MpuCommand(kMpuUartMode), kMpuAcknowledge);
    if (c.sb_fm) {
      ASSERT_EQ(ProbeSoundBlasterFm(0), 1);
    }
    globalSettings.fmCardActive = c.fm_card;
    globalSettings.sbMidiMode = c.sb_midi;
    globalSettings.sbMidiInputOnly = c.sb_input_only;
    globalSettings.sbActive = c.sb_fm;
    globalSettings.mpuActive = c.mpu;
    rig.machine().trace().Clear();
    // Discards notes started during setup, so the later call reports this row's note alone.
    rig.machine().TakeStartedNotes();
    NoteOn(64, 2);
    NoteOff(64, 2);
    EXPECT_EQ(rig.Traced(c.device), c.events) << c.what;
    // The list gathers starts from the whole machine. A note sent to two devices would appear as
    // 64 twice, even if the expected device's own trace looked right.
    EXPECT_EQ(rig.machine().TakeStartedNotes(), std::vector<int>{64})
        << c.what << ": one device only";
  }
}

TEST_F(NotesTest, AClickCutsANoteShortAndTheNoteStillStops) {
  UartMode();
  globalSettings.mpuActive = 1;
  const int64_t start_ms = NowMs();
  EXPECT_EQ(PlayNote(60, 100, 0), 0) << "nothing happened";
  EXPECT_GE(NowMs() - start_ms, 1000);

  machine().trace().Clear();
  Click();
  const int64_t clicked_ms = NowMs();
  // The click is already waiting when the note starts. The result is nonzero and the 1000 ms wait
  // ends early, but the stopping message must still go out or the note would hang.
  EXPECT_NE(PlayNote(60, 100, 0), 0);
  EXPECT_LT(NowMs() - clicked_ms, 200) << "the click must end the wait";
  EXPECT_EQ(Traced("mpu"), (Events{"90", "3c", "32", "90", "3c", "00"}));
}

TEST_F(NotesTest, OnTheSoundBlasterMidiPortANoteIsNeverCutShort) {
  globalSettings.sbMidiMode = 1;
  Click();
  const int64_t start_ms = NowMs();
  // The same waiting click has no effect here: the result stays 0 and the full 50 units, 500 ms,
  // go by.
  EXPECT_EQ(PlayNote(60, 50, 0), 0);
  EXPECT_GE(NowMs() - start_ms, 500);
  EXPECT_EQ(Traced("dsp"), (Events{"90", "3c", "32", "90", "3c", "00"}));
}

TEST_F(NotesTest, ASteadyNoteIgnoresAClick) {
  globalSettings.mpuActive = 0;  // the speaker
  Click();
  const int64_t start_ms = NowMs();
  PlayNoteSteady(69, 40, 0);
  EXPECT_GE(NowMs() - start_ms, 400);
  // Note 69 has divisor 2711, and 1193181 / 2711 is 440.1 Hz.
  EXPECT_EQ(Traced("speaker"), (Events{"on 440.1", "off"}));
}

}  // namespace
}  // namespace qlt::testing
