// Whole runs of the playback exercises (kinds 0-8) on the test machine, answered on the MIDI
// keyboard: right, wrong and right again, with the counters after every judged answer; the
// drill kept after a mistake and replaced after a right answer; a melody wrong at its second
// note answered again from its first; SKIP, ???, replays, Esc and STOP.
#include <gtest/gtest.h>

#include <string>

#include "core/global_settings.h"
#include "core/handles.h"
#include "instruments/fretboard.h"
#include "instruments/guitar_neck.h"
#include "instruments/instrument_panel.h"
#include "instruments/instrument_switch.h"
#include "tests/exercise/run_script.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

using testing::ChooseKind;
using testing::ExpectCounters;
using testing::JudgedLog;
using testing::kCountdownAndDrill;
using testing::kNextDrill;
using testing::kStart;
using testing::MidiNote;
using testing::RunQltScripted;

std::string Start(int kind) { return ChooseKind(kind) + kStart + kCountdownAndDrill; }

// The drill's notes in order on the MIDI keyboard (a chord's notes are started top first, so
// the script's "heard" would give them in the wrong order).
std::string Play(const testing::Judged& judged, int shiftAt = -1) {
  std::string lines;
  for (int i = 0; i < judged.drillCount; ++i) {
    lines += MidiNote(judged.drill[static_cast<size_t>(i)] + (i == shiftAt ? 1 : 0));
  }
  return lines;
}

// A wrong first answer keeps the drill, so the run tells the drill the kind starts with.
testing::Judged FirstDrill(int kind) {
  JudgedLog log(1);
  RunQltScripted({"U"}, Start(kind) + "heard +1\n" + kNextDrill);
  EXPECT_EQ(log.entries().size(), 1u);
  return log.entries().empty() ? testing::Judged{} : log.entries()[0];
}

TEST(PlaybackRun, EveryKindIsAnsweredWrongThenRightThenRightAgain) {
  const int notesPerDrill[] = {1, 3, 2, 3, 4, 5, 6, 7, 8};
  for (int kind = 0; kind <= 8; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const testing::Judged first = FirstDrill(kind);
    EXPECT_EQ(first.drillCount, notesPerDrill[kind]);
    // The same run again (the virtual clock seeds the same drills), now answered rightly.
    testing::Judged second;
    {
      JudgedLog log(2);
      RunQltScripted({"U"}, Start(kind) + "heard +1\n" + kNextDrill + Play(first) + kNextDrill);
      ASSERT_EQ(log.entries().size(), 2u);
      ExpectCounters(log.entries()[0].counters, 0, 1, 0);
      EXPECT_EQ(log.entries()[0].drill, first.drill) << "a mistake keeps the drill";
      ExpectCounters(log.entries()[1].counters, 1, 1, 1);
      second = log.entries()[1];
    }
    JudgedLog log;
    RunQltScripted({"U"}, Start(kind) + "heard +1\n" + kNextDrill + Play(first) + kNextDrill +
                              Play(second) + kNextDrill);
    ASSERT_EQ(log.entries().size(), 3u);
    ExpectCounters(log.entries()[2].counters, 2, 1, 2);
  }
}

// The script's "heard sorted" answers every interval, chord and scale drill as it is judged,
// whatever order the player starts the notes in; plain "heard" gives a chord with its lowest
// note last.
TEST(PlaybackRun, HeardSortedAnswersIntervalChordAndScaleDrills) {
  for (int kind = 2; kind <= 8; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    JudgedLog log;
    RunQltScripted({"U"},
                   Start(kind) + "heard sorted\n" + kNextDrill + "heard sorted\n" + kNextDrill);
    ASSERT_EQ(log.entries().size(), 2u);
    ExpectCounters(log.entries()[1].counters, 2, 0, 2);
  }
  JudgedLog log;
  RunQltScripted({"U"}, Start(4) + "heard\n" + kNextDrill);
  ASSERT_EQ(log.entries().size(), 1u);
  ExpectCounters(log.entries()[0].counters, 0, 1, 0);
}

TEST(PlaybackRun, TwoMistakesAndThenTheRightAnswerCountOneDrill) {
  JudgedLog log;
  const std::string script =
      Start(1) + "heard +1\n" + kNextDrill + "heard -2\n" + kNextDrill + "heard\n" + kNextDrill;
  RunQltScripted({"U"}, script);
  ASSERT_EQ(log.entries().size(), 3u);
  ExpectCounters(log.entries()[2].counters, 1, 2, 1);
}

TEST(PlaybackRun, AMelodyWrongAtItsSecondNoteIsAnsweredAgainFromItsFirst) {
  // The virtual clock seeds the drills, so a first run tells the second melody's notes.
  std::array<int16_t, kMaxSequenceNotes> second{};
  {
    JudgedLog log(1);
    RunQltScripted({"U"}, Start(1) + "heard\n" + kNextDrill);
    ASSERT_EQ(log.entries().size(), 1u);
    second = log.entries()[0].drill;
  }
  JudgedLog log;
  const std::string script = Start(1) + "heard\n" + kNextDrill + MidiNote(second[0]) +
                             MidiNote(second[1] + 1) + kNextDrill + "heard\n" + kNextDrill;
  RunQltScripted({"U"}, script);
  ASSERT_EQ(log.entries().size(), 3u);
  ExpectCounters(log.entries()[1].counters, 1, 1, 1);
  // The whole melody played again after the mistake is right: the answer began at note one.
  ExpectCounters(log.entries()[2].counters, 2, 1, 2);
  EXPECT_EQ(log.entries()[1].drill, second);
}

TEST(PlaybackRun, SkipAndShowAnswerEachCountAMistakeAndAPresentedDrill) {
  // SKIP right after START plays a new drill, answered at once ("heard" gives the notes the
  // program started since the line before). ??? shows the notes, then asks whether to show
  // them again: NO is the left button; the new drill follows.
  const std::string no = "click 180 205\n";
  JudgedLog log;
  const std::string script = Start(0) + testing::kSkip + "heard\n" + kNextDrill +
                             testing::kShowAnswer + "wait 3000\n" + no + "heard\n" + kNextDrill;
  RunQltScripted({"U"}, script);
  ASSERT_EQ(log.entries().size(), 2u);
  ExpectCounters(log.entries()[0].counters, 1, 1, 2);
  ExpectCounters(log.entries()[1].counters, 2, 2, 4);
}

TEST(PlaybackRun, TheReplayButtonAndAnyKeyReplayTheDrill) {
  JudgedLog log;
  const std::string script = Start(1) + testing::kReplay + "wait 3000\nkey a\n" +
                             "wait 3000\nkey Space\n" + kNextDrill + "heard\n" + kNextDrill;
  RunQltScripted({"U"}, script);
  ASSERT_EQ(log.entries().size(), 1u);
  ExpectCounters(log.entries()[0].counters, 1, 0, 1, 3);
}

TEST(PlaybackRun, EscAndStopEndTheRunAndStartBeginsAFreshOne) {
  for (const char* end : {"key Esc\n", "click 36 181\n"}) {
    SCOPED_TRACE(end);
    JudgedLog log;
    const std::string script = Start(0) + "heard +1\n" + kNextDrill + end + "wait 200\n" +
                               "heard\n" + "wait 200\n" + kStart + kCountdownAndDrill + "heard\n" +
                               kNextDrill;
    RunQltScripted({"U"}, script);
    ASSERT_EQ(log.entries().size(), 2u);
    ExpectCounters(log.entries()[0].counters, 0, 1, 0);
    // Notes between the runs are not answers; the new run counts from 0.
    ExpectCounters(log.entries()[1].counters, 1, 0, 1);
  }
}

TEST(PlaybackRun, NextAfterTheEndOfARunStartsAFreshOneAndExitEndsIt) {
  {
    SCOPED_TRACE("NEXT");
    JudgedLog log(0, {1});
    // NEXT: counters from 0, a new drill after a new countdown.
    RunQltScripted({"U"}, Start(0) + "heard\n" + kCountdownAndDrill + "heard\n" + kNextDrill);
    ASSERT_EQ(log.entries().size(), 2u);
    ExpectCounters(log.entries()[0].counters, 1, 0, 1);
    ExpectCounters(log.entries()[1].counters, 1, 0, 1);
  }
  {
    SCOPED_TRACE("EXIT");
    JudgedLog log(0, {-1});
    RunQltScripted({"U"}, Start(0) + "heard\n" + kNextDrill + "heard\n" + kNextDrill);
    EXPECT_EQ(log.entries().size(), 1u);
  }
}

// The white key of a note of C major on the sixteen-colour piano, below the black keys.
std::string ClickKey(int note) {
  static const int kWhiteOf[12] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
  const int white = 7 * ((note - 36) / 12) + kWhiteOf[(note - 36) % 12];
  return "click " + std::to_string(14 + 2 + white * 21 + 9) + " 320\n";
}

TEST(PlaybackRun, SingleNotesAnsweredOnThePiano) {
  const testing::Judged first = FirstDrill(0);
  const int note = first.drill[0];
  const int pc = (note - 36) % 12;
  ASSERT_TRUE(pc != 1 && pc != 3 && pc != 6 && pc != 8 && pc != 10) << "C major: " << note;
  const int other = note == 60 ? 62 : 60;
  JudgedLog log;
  RunQltScripted({"U"}, Start(0) + ClickKey(other) + kNextDrill + ClickKey(note) + kNextDrill);
  ASSERT_EQ(log.entries().size(), 2u);
  ExpectCounters(log.entries()[0].counters, 0, 1, 0);
  ExpectCounters(log.entries()[1].counters, 1, 1, 1);
}

TEST(PlaybackRun, AKeyReplaysTheMelodyAndKeepsTheNotesAnsweredSoFar) {
  const testing::Judged first = FirstDrill(1);
  JudgedLog log;
  std::string tail;
  for (int i = 1; i < first.drillCount; ++i) tail += MidiNote(first.drill[static_cast<size_t>(i)]);
  // The first note, a key (the melody again), then the others: one right answer.
  RunQltScripted({"U"}, Start(1) + "heard +1\n" + kNextDrill + MidiNote(first.drill[0]) +
                            "key a\nwait 3000\n" + tail + kNextDrill);
  ASSERT_EQ(log.entries().size(), 2u);
  ExpectCounters(log.entries()[1].counters, 1, 1, 1, 1);
}

// After the first judged answer the run goes on with the guitar; each judged answer is counted.
std::vector<RunCounts> guitarLog;
int16_t OnTheGuitarAfterTheFirst(const RunCounts& counts) {
  if (guitarLog.empty()) SwitchInstrument(0);
  guitarLog.push_back(counts);
  return 0;
}

TEST(PlaybackRun, SingleNotesAnsweredOnTheGuitar) {
  const testing::Judged first = FirstDrill(0);
  // Where the fretboard plays the note on the sixteen-colour layout.
  int x = 0, y = 0;
  {
    testing::ToolkitScreen screen;
    auto* panel = Send(InstrumentPanelProc, msg::kCreate, "instrument", 0).As<InstrumentPanel>();
    ASSERT_NE(panel->guitar, nullptr);
    const auto* frets =
        static_cast<const Fretboard*>(static_cast<GuitarNeck*>(panel->guitar)->frets);
    int s = 0, f = 0;
    ASSERT_TRUE(FretPositionOfNote(first.drill[0], s, f)) << first.drill[0];
    x = frets->x + f * frets->cellWidth + frets->cellWidth / 2;
    y = frets->y + s * frets->cellHeight + frets->cellHeight / 2;
    Send(InstrumentPanelProc, msg::kDestroy, panel);
  }
  guitarLog.clear();
  const testing::EndOfRunStepForRuns onTheGuitar(OnTheGuitarAfterTheFirst);
  RunQltScripted({"U"}, Start(0) + "heard +1\n" + kNextDrill + "click " + std::to_string(x) + " " +
                            std::to_string(y) + "\n" + kNextDrill);
  ASSERT_EQ(guitarLog.size(), 2u);
  ExpectCounters(guitarLog[1], 1, 1, 1);
}

}  // namespace
}  // namespace qlt
