// The drill players on the test machine: what each device receives and when, what the
// instrument is shown, how input cuts playback short, and how many notes were counted.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/exercise_kind.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "exercise/drill_players.h"
#include "exercise/exercise_kinds.h"
#include "platform/mpu401.h"
#include "sound/mpu_port.h"
#include "sound/sound_devices.h"
#include "tests/sound/device_rig.h"
#include "tests/support/qlt_run.h"

namespace qlt {
namespace {

using testing::DeviceRig;
using Events = std::vector<std::string>;

// Shown notes, as the instrument is told them.
std::vector<std::pair<std::string, int>> shownActions;

// Stands in for the instrument. Only the on and off messages are kept, each as its name with the
// first argument word as the note. Other messages leave no trace and also answer 0, and the object
// is freed on destroy.
Answer InstrumentRecorderProc(Message message, Target target, const Args& args) {
  if (message == msg::kOnAction || message == msg::kOffAction) {
    shownActions.emplace_back(std::string(message.name()), args.Word(0));
  }
  if (message == msg::kDestroy) delete target.As<Object>();
  return 0;
}

// Entries are filled from index 0 and the count follows the list, so the list may not be longer
// than the entries array. An empty list gives a count of 0.
NoteSequence Drill(std::vector<int16_t> notes) {
  NoteSequence seq;
  for (size_t i = 0; i < notes.size(); ++i) seq.entries[i].note = notes[i];
  seq.count = static_cast<int16_t>(notes.size());
  return seq;
}

// A MIDI message the interface sent, with the machine time its status byte left.
struct SentMessage {
  // Taken when the status byte arrives rather than the last data byte, so differences compare
  // message starts.
  int64_t at_us;
  uint8_t note;
  // Zero marks a stop: the notes are ended by a message with velocity 0.
  uint8_t velocity;
};

// Adds two recorders to the device rig: an instrument that fills shownActions, and a listener that
// rebuilds whole messages from the bytes on the MPU-401 output. The constructor attaches both and
// the destructor detaches both.
class PlayerRig : public DeviceRig {
 public:
  explicit PlayerRig(const pc::MachineConfig& config = pc::MachineConfig::TestMachine())
      : DeviceRig(config) {
    // The list is global and outlives a rig, so loops that build a rig per case would otherwise
    // see the shown notes of the case before.
    shownActions.clear();
    instrument_ = NewInstance<Object>("instrument");
    SetHandle("instrument", Handle{InstrumentRecorderProc, instrument_});
    // A byte with its top bit set opens a message, the first data byte is the note and the second
    // completes it. The bytes 90 40 32 (hex) give note 64 with velocity 50. Further data bytes
    // without a new status byte are ignored.
    listener_ = machine().mpu401().output().Listen([this](uint8_t byte) {
      if (byte & 0x80) {
        pending_ = {NowUs(), 0, 0};
        bytes_ = 0;
      } else if (++bytes_ == 1) {
        pending_.note = byte;
      } else if (bytes_ == 2) {
        pending_.velocity = byte;
        messages_.push_back(pending_);
      }
    });
    // The duration is in hundredths of a second, so 50 is the 500000 us the timing checks expect.
    // The volume of 50 comes back as the velocity of each started note.
    options().duration = 50;
    options().volume = 50;
  }
  ~PlayerRig() {
    // The listener holds a pointer to this rig, so it has to go before the members it writes to.
    machine().mpu401().output().Remove(listener_);
    Send(InstrumentRecorderProc, msg::kDestroy, instrument_);
  }

  void OnTheInterface() {
    ASSERT_EQ(MpuCommand(kMpuUartMode), kMpuAcknowledge);
    globalSettings.mpuActive = 1;
    // Anything gathered up to here is dropped, so that message counts and indexes start with the
    // first drill note.
    messages_.clear();
  }
  void Exercise(ExerciseKind kind) {
    // Only the procedure pointer is stored. The set-up itself is not run, so the options and
    // sequences stay as the test left them.
    options().exerciseSetup = ExerciseSetups[static_cast<size_t>(kind)];
  }
  const std::vector<SentMessage>& messages() const { return messages_; }
  std::vector<SentMessage> NoteOns() const {
    std::vector<SentMessage> ons;
    for (const SentMessage& m : messages_) {
      if (m.velocity != 0) ons.push_back(m);
    }
    return ons;
  }

 private:
  Object* instrument_ = nullptr;
  int listener_ = 0;
  SentMessage pending_{};
  int bytes_ = 0;
  std::vector<SentMessage> messages_;
};

TEST(DrillPlayersTest, AChordOnTheInterfaceStartsItsNotes5msApartWithNoteZeroLast) {
  PlayerRig rig;
  rig.OnTheInterface();
  rig.Exercise(ExerciseKind::TriadIdentity);
  const NoteSequence chord = Drill({60, 64, 67});
  EXPECT_EQ(PlayChordTogether(chord), 3);
  EXPECT_EQ(globalSettings.drillNoteCount, 3);
  const std::vector<SentMessage>& m = rig.messages();
  ASSERT_EQ(m.size(), 6u);
  // The drill is 60, 64, 67. Starts come in entry order 1, 2, 0 and stops in entry order 0, 1, 2,
  // which makes six messages for three notes.
  const int expected_notes[] = {64, 67, 60, 60, 64, 67};
  const int expected_velocity[] = {50, 50, 50, 0, 0, 0};
  for (size_t i = 0; i < m.size(); ++i) {
    EXPECT_EQ(m[i].note, expected_notes[i]) << i;
    EXPECT_EQ(m[i].velocity, expected_velocity[i]) << i;
  }
  EXPECT_NEAR(m[1].at_us - m[0].at_us, 5000, 1000);
  EXPECT_NEAR(m[2].at_us - m[1].at_us, 5000, 1000);
  // The duration is counted from the last start, that of note 60, and not from the first start
  // some 10 ms earlier.
  EXPECT_NEAR(m[3].at_us - m[2].at_us, 500000, 20000) << "the chord sounds one duration";
  EXPECT_LT(m[5].at_us - m[3].at_us, 2000) << "the other notes stop with note 0";
  EXPECT_TRUE(shownActions.empty()) << "PlayChordTogether shows nothing";
}

TEST(DrillPlayersTest, TheShownChordLightsItsFirstNoteOnlyWithShowFirstNote) {
  for (int show : {1, 0}) {
    PlayerRig rig;
    rig.OnTheInterface();
    rig.Exercise(ExerciseKind::Triad);
    rig.options().showFirstNote = static_cast<int16_t>(show);
    EXPECT_EQ(PlayChordShown(Drill({62, 66, 69})), 3);
    using Shown = std::vector<std::pair<std::string, int>>;
    // With the flag set, the first entry alone is lit and put out again: 62, but neither 66 nor
    // 69.
    const Shown expected = show ? Shown{{"on action", 62}, {"off action", 62}} : Shown{};
    EXPECT_EQ(shownActions, expected);
    // The flag governs the display only, so all three notes start in both runs.
    EXPECT_EQ(rig.NoteOns().size(), 3u);
  }
}

TEST(DrillPlayersTest, AnArpeggioOfFourHoldsTheFirstNoteUntilTheFourthHasSounded) {
  PlayerRig rig;
  rig.OnTheInterface();
  rig.Exercise(ExerciseKind::Seventh);
  EXPECT_EQ(PlayArpeggioShown(Drill({60, 64, 67, 70})), 4);
  EXPECT_EQ(globalSettings.drillNoteCount, 4);
  const std::vector<SentMessage>& m = rig.messages();
  // Messages 0 to 3 are the starts and 4 to 7 the stops. With starts at about 0, 0.5, 1.0 and 1.5
  // s, the stops fall together near 2.0 s, so the first note sounds for about four durations.
  ASSERT_EQ(m.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(m[i].velocity, 0) << "note-on " << i;
    EXPECT_EQ(m[4 + i].velocity, 0) << "note-off " << i;
    EXPECT_EQ(m[4 + i].note, m[i].note) << "stopped in order";
    if (i > 0) {
      EXPECT_NEAR(m[i].at_us - m[i - 1].at_us, 500000, 40000) << "one duration apart";
    }
  }
  EXPECT_GE(m[4].at_us - m[3].at_us, 450000) << "the first note still sounds under the fourth";
  EXPECT_LT(m[7].at_us - m[4].at_us, 2000) << "all four stop together";
  EXPECT_EQ(shownActions,
            (std::vector<std::pair<std::string, int>>{{"on action", 60}, {"off action", 60}}));

  // Identity exercises never show the note.
  shownActions.clear();
  rig.Exercise(ExerciseKind::SeventhIdentity);
  PlayArpeggioShown(Drill({60, 64, 67, 70}));
  EXPECT_TRUE(shownActions.empty());
}

TEST(DrillPlayersTest, AClickCutsAMelodyShortAndTheCountSaysHowFarItGot) {
  // The click arrives 0.6 s in: during the second note of 0.5 s.
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  // The script belongs to the machine's configuration, so it has to be named before the rig is
  // built.
  config.script_path = testing::WriteTempFile("players.script", "wait 600\nclick 10 10\n");
  PlayerRig rig(config);
  rig.OnTheInterface();
  rig.Exercise(ExerciseKind::Melody);
  const int64_t start_us = rig.NowUs();
  // The answer and the global count differ when a note is cut: the answer is 1 for the one note
  // played to its end, while drillNoteCount is 2 because it includes the note that was cut.
  EXPECT_EQ(PlayMelodyShown(Drill({60, 62, 64, 65, 67})), 1) << "stopped after note 1";
  EXPECT_EQ(globalSettings.drillNoteCount, 2);
  const std::vector<SentMessage> ons = rig.NoteOns();
  ASSERT_EQ(ons.size(), 2u);
  EXPECT_EQ(ons[1].note, 62);
  // The click comes at about 600 ms, and the limit of 800 ms leaves some 200 ms for stopping the
  // note.
  EXPECT_LT(rig.NowUs() - start_us, 800000) << "the melody would have lasted 2.5 s";
  EXPECT_EQ(rig.messages().back().velocity, 0) << "the cut note is stopped";
  EXPECT_EQ(rig.state().pending, 0) << "the click is left for the collector";
}

TEST(DrillPlayersTest, TheSingleNoteExerciseNeverShowsItsNote) {
  struct Case {
    ExerciseKind kind;
    int16_t show;
    bool shows;
  };
  // The first row has the flag on and still expects nothing, so the kind overrides the option. The
  // last row shows that the flag does matter for a kind that can show its note.
  const Case cases[] = {{ExerciseKind::SingleNote, 1, false},
                        {ExerciseKind::Melody, 1, true},
                        {ExerciseKind::Scale, 1, true},
                        {ExerciseKind::Melody, 0, false}};
  for (const Case& c : cases) {
    PlayerRig rig;
    rig.OnTheInterface();
    rig.Exercise(c.kind);
    rig.options().showFirstNote = c.show;
    // A twentieth of a second per note keeps the eight short runs of this loop quick.
    rig.options().duration = 5;
    EXPECT_EQ(PlayMelodyShown(Drill({67, 69})), 2);
    EXPECT_EQ(!shownActions.empty(), c.shows) << KindInfoOf(c.kind).name;
    // Emptied between the two players, so that notes shown by the first are not blamed on the
    // plain one.
    shownActions.clear();
    EXPECT_EQ(PlaySequencePlain(Drill({67, 69})), 2);
    EXPECT_TRUE(shownActions.empty()) << "the plain player never shows";
  }
}

TEST(DrillPlayersTest, OnTheSpeakerAChordIsItsNotesOneAfterAnother) {
  // Both players must give the same trace here, because the speaker sounds one tone at a time.
  for (auto player : {PlayChordTogether, PlayArpeggioShown}) {
    PlayerRig rig;
    rig.Exercise(ExerciseKind::Triad);
    // Whatever the rig's construction traced is dropped, leaving only the player's own tones.
    rig.machine().trace().Clear();
    const int64_t start_ms = rig.NowMs();
    player(Drill({60, 64, 67}));
    // The tones come in drill order 60, 64, 67. Note 0 is not moved to the end as it is for a
    // chord on the interface.
    EXPECT_EQ(rig.Traced("speaker"),
              (Events{"on 262.0", "off", "on 330.1", "off", "on 392.1", "off"}));
    EXPECT_NEAR(rig.NowMs() - start_ms, 1500, 100) << "three tones of one duration each";
    EXPECT_EQ(globalSettings.drillNoteCount, 3);
    EXPECT_TRUE(rig.messages().empty());
  }
}

TEST(DrillPlayersTest, OnFmEachChordNoteHasItsOwnVoice) {
  for (int driver : {0, 1}) {
    pc::MachineConfig config = pc::MachineConfig::TestMachine();
    config.adlib_driver = driver == 1;
    PlayerRig rig(config);
    if (driver) {
      globalSettings.fmCardActive = 1;
    } else {
      // The Sound Blaster case marks the card active only after the probe has found its
      // synthesiser.
      ASSERT_EQ(ProbeSoundBlasterFm(0), 1);
      globalSettings.sbActive = 1;
    }
    rig.Exercise(ExerciseKind::Triad);
    rig.machine().trace().Clear();
    PlayChordTogether(Drill({60, 64, 67}));
    // Entries 1 and 2 use the voices of their own index, while note 0 starts last on voice 3 and
    // stops first.
    EXPECT_EQ(rig.Traced("fm"),
              (Events{"on 1 329.6", "on 2 392.2", "on 3 261.7", "off 3", "off 1", "off 2"}))
        << (driver ? "resident driver" : "Sound Blaster");
    rig.machine().trace().Clear();
    PlayArpeggioShown(Drill({60, 64, 67}));
    // In an arpeggio each note takes the voice of its entry index, 0 to 2, and all are held until
    // the last has sounded.
    EXPECT_EQ(rig.Traced("fm"),
              (Events{"on 0 261.7", "on 1 329.6", "on 2 392.2", "off 0", "off 1", "off 2"}));
  }
}

TEST(DrillPlayersTest, OnTheSoundBlasterMidiPortAChordIsOneChordToo) {
  PlayerRig rig;
  globalSettings.sbMidiMode = 1;
  globalSettings.mpuActive = 1;  // no FM synthesiser found: the MIDI side stays on
  rig.Exercise(ExerciseKind::Interval);
  rig.machine().trace().Clear();
  const int64_t start_ms = rig.NowMs();
  PlayChordTogether(Drill({60, 67}));
  // Each message is three bytes in hex: 43 is note 67, 3c is note 60 and 32 is velocity 50. As on
  // the interface, note 0 starts last and stops first.
  EXPECT_EQ(rig.Traced("dsp"),
            (Events{"90", "43", "32", "90", "3c", "32", "90", "3c", "00", "90", "43", "00"}));
  EXPECT_NEAR(rig.NowMs() - start_ms, 505, 30) << "one duration, after the 5 ms gap";
  EXPECT_TRUE(rig.messages().empty()) << "nothing on the MPU-401";
}

// A damaged settings file's note length is kept to the slider's 1-100 hundredths: on the Sound
// Blaster MIDI port nothing cuts a note short, and 11185 held the chord nearly two minutes.
TEST(DrillPlayersTest, ADamagedNoteLengthIsKeptToASecond) {
  PlayerRig rig;
  globalSettings.sbMidiMode = 1;
  globalSettings.mpuActive = 1;
  rig.Exercise(ExerciseKind::Interval);
  struct Case {
    int16_t duration;
    int64_t ms;
  };
  // 11185 and 101 are both held to 100, giving 1000 ms plus the 5 ms gap. 0 and -20 are raised to
  // 1, giving 10 ms plus the gap. The 101 row tests the limit just past its edge.
  for (const Case& c : {Case{11185, 1005}, Case{101, 1005}, Case{0, 15}, Case{-20, 15}}) {
    rig.options().duration = c.duration;
    const int64_t start_ms = rig.NowMs();
    PlayChordTogether(Drill({60, 67}));
    EXPECT_NEAR(rig.NowMs() - start_ms, c.ms, 30) << c.duration;
  }
}

TEST(DrillPlayersTest, AnEmptySequenceSoundsNothing) {
  PlayerRig rig;
  rig.OnTheInterface();
  const NoteSequence empty = Drill({});
  // The five players share one signature, so a single loop covers them. Each must answer 0 for a
  // count of 0 without sending or showing anything.
  for (auto player :
       {PlayMelodyShown, PlaySequencePlain, PlayChordTogether, PlayChordShown, PlayArpeggioShown}) {
    EXPECT_EQ(player(empty), 0);
  }
  EXPECT_TRUE(rig.messages().empty());
  EXPECT_TRUE(shownActions.empty());
}

}  // namespace
}  // namespace qlt
