// What may happen to a run besides answers: keys during the countdown, a MIDI stream that never
// ends its message, a flood of notes, notes outside the instrument's range, the right-button
// check of a note after a mistake, a menu opened during the run (ended only after the user
// confirms), and the countdown's time on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "exercise/countdown.h"
#include "exercise/exercise_panel.h"
#include "exercise/run_press.h"
#include "options/option_set.h"
#include "tests/exercise/run_script.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/hot_area.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

using testing::ChooseKind;
using testing::ExpectCounters;
using testing::JudgedLog;
using testing::kCountdownAndDrill;
using testing::kNextDrill;
using testing::kStart;
using testing::RunQltScripted;

const std::string kSingleNotes = ChooseKind(0) + kStart;

TEST(RunInput, AMidiMessageThatNeverEndsHoldsNothingUp) {
  JudgedLog log;
  // A note-on without its velocity, then silence: the run still takes keys, Esc ends it, and
  // the next run is answered as usual.
  RunQltScripted({"U"}, kSingleNotes + kCountdownAndDrill + "midi 90 3c\nwait 3000\nkey Esc\n" +
                            "wait 100\n" + kStart + kCountdownAndDrill + "heard\n" + kNextDrill);
  ASSERT_EQ(log.entries().size(), 1u);
  ExpectCounters(log.entries()[0].counters, 1, 0, 1);
}

TEST(RunInput, AClickThatNoObjectClaimsIsIgnoredAndTheRunGoesOn) {
  // On the title strip, while the run waits for the answer; the replay then plays the note.
  JudgedLog log;
  RunQltScripted({"U"}, kSingleNotes + kCountdownAndDrill + "click 433 9\nwait 300\n" +
                            testing::kReplay + "heard\n" + kNextDrill);
  ASSERT_EQ(log.entries().size(), 1u);
  ExpectCounters(log.entries()[0].counters, 1, 0, 1, 1);
}

TEST(RunInput, AFloodOfNotesIsJudgedOnceAndTheDrillGoesOn) {
  // A thousand note-ons of the highest note, off the piano's keys, in one burst.
  std::string flood = "midi";
  for (int i = 0; i < 1000; ++i) flood += " 90 7f 40";
  JudgedLog log;
  RunQltScripted({"U"}, kSingleNotes + kCountdownAndDrill + flood + "\n" + kNextDrill + "heard\n" +
                            kNextDrill);
  ASSERT_EQ(log.entries().size(), 2u);
  ExpectCounters(log.entries()[0].counters, 0, 1, 0);
  ExpectCounters(log.entries()[1].counters, 1, 1, 1);
}

TEST(RunInput, NotesBelowAndAboveThePianoAreWrongAnswers) {
  for (const char* note : {"midi 90 05 40\n", "midi 90 7e 40\n"}) {
    SCOPED_TRACE(note);
    JudgedLog log;
    RunQltScripted({"U"}, kSingleNotes + kCountdownAndDrill + note + kNextDrill);
    ASSERT_EQ(log.entries().size(), 1u);
    ExpectCounters(log.entries()[0].counters, 0, 1, 0);
  }
}

size_t MpuLines(const std::vector<std::string>& trace) {
  size_t n = 0;
  for (const std::string& line : trace) n += line.find(" mpu ") != std::string::npos ? 1 : 0;
  return n;
}

TEST(RunInput, TheRightButtonSoundsANoteOnlyAfterAMistakeAndNeverJudgesIt) {
  // White key F 53, below the black keys; the same time without it.
  const std::string rclick = "rclick 236 320\nwait 500\n";
  const std::string pause = "wait 560\n";
  const std::string before = kSingleNotes + kCountdownAndDrill;
  const std::string mistake = "heard +1\n" + std::string(kNextDrill);
  // Before any mistake: the drill replayed and answered wrongly, with and without the click.
  const std::string replayed = std::string(testing::kReplay) + "heard +1\n" + kNextDrill;
  struct Run {
    std::string script;
    size_t judged;
  };
  const Run runs[] = {{before + mistake + pause, 1},
                      {before + mistake + rclick, 1},
                      {before + pause + replayed, 1},
                      {before + rclick + replayed, 1}};
  std::vector<size_t> lines;
  for (const Run& run : runs) {
    JudgedLog log;
    lines.push_back(MpuLines(RunQltScripted({"U"}, run.script).trace));
    EXPECT_EQ(log.entries().size(), run.judged) << run.script;
  }
  // After the mistake the note sounds (three bytes on, three off) and is not judged.
  EXPECT_EQ(lines[1], lines[0] + 6);
  // Before any mistake the right button does nothing.
  EXPECT_EQ(lines[3], lines[2]);
}

// A menu or an item of the context options opened during a run: NO goes on with the run (the
// drill is still answered and counted), YES ends it and the menu or the item's editor opens.
TEST(RunInput, AMenuOrTheContextOptionsEndTheRunOnlyWhenTheUserConfirms) {
  struct Case {
    const char* what;
    std::string open, no, yes;
    std::string afterYes;  // given to the menu or editor that opened, and what follows
    bool melodyRun;        // the script after YES runs and answers one melody
  };
  const Case cases[] = {
      // The Exercises menu: Melody is chosen, and START runs melodies.
      {"menu bar", "click 50 34\nwait 200\n", "click 76 90\nwait 200\n", "click 232 90\nwait 200\n",
       std::string("click 60 70\nwait 200\nheard\nwait 200\n") + kStart + kCountdownAndDrill +
           "heard\n" + kNextDrill,
       true},
      // The Scale item's dialog; a click beside it closes it, and no run is under way.
      {"context options", "click 530 95\nwait 200\n", "click 448 151\nwait 200\n",
       "click 596 151\nwait 200\n",
       std::string("click 100 60\nwait 200\n") + testing::kReplay + "heard\n" + kNextDrill, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      JudgedLog log;
      RunQltScripted({"U"}, kSingleNotes + kCountdownAndDrill + c.open + c.no + testing::kReplay +
                                "heard\n" + kNextDrill);
      ASSERT_EQ(log.entries().size(), 1u) << "NO";
      ExpectCounters(log.entries()[0].counters, 1, 0, 1, 1);
    }
    JudgedLog log;
    RunQltScripted({"U"}, kSingleNotes + kCountdownAndDrill + c.open + c.yes + c.afterYes);
    ASSERT_EQ(log.entries().size(), c.melodyRun ? 1u : 0u) << "YES";
    if (c.melodyRun) {
      ExpectCounters(log.entries()[0].counters, 1, 0, 1);
      EXPECT_EQ(log.entries()[0].drillCount, 3);
    }
  }
}

// Where the mouse pointer is when the menu or the context options act after the user said YES:
// back on the press for the menu bar, left on YES for the context options. Only the menu bar
// has the collector's leaving step (the answer menu taken away) run before it opens.
int16_t pointerX = 0, pointerY = 0;
int16_t NotePointer() {
  MousePosition(pointerX, pointerY);
  return 0;
}
int leftTimes = 0;
void NoteLeaving() { ++leftTimes; }

TEST(RunInput, OnlyTheMenuBarGetsThePointerBackAndTheLeavingStep) {
  for (const char* name : {"main menu", "context options"}) {
    SCOPED_TRACE(name);
    // YES of the question that opens at the press (50, 34).
    testing::ToolkitScreen screen({}, "click 232 90\nwait 200\n");
    auto* panel =
        Send(ExercisePanelProc, msg::kCreate, "progress", 10, 155, screen.scheme(), nullptr)
            .As<ExercisePanel>();
    SetHandle("progress", Handle{ExercisePanelProc, panel});
    auto* target =
        Send(HotAreaProc, msg::kCreate, name, 40, 30, 30, 10, screen.scheme(), NotePointer)
            .As<HotArea>();
    SetHandle(name, Handle{HotAreaProc, target});
    MouseMoveTo(50, 34);
    screen.SetPointer(50, 34);
    pointerX = pointerY = -1;
    leftTimes = 0;
    EXPECT_EQ(HandleRunPress(NoteLeaving), RunPress::EndRun);
    const bool menuBar = std::string(name) == "main menu";
    EXPECT_EQ(leftTimes, menuBar ? 1 : 0);
    EXPECT_EQ(pointerX, menuBar ? 50 : 232);
    EXPECT_EQ(pointerY, menuBar ? 34 : 90);
    EXPECT_EQ(screen.input()->x, 50) << "the input position is the press again";
    EXPECT_EQ(screen.input()->y, 34);
    SetHandle(name, Handle{});
    SetHandle("progress", Handle{});
    Send(HotAreaProc, msg::kDestroy, target);
    Send(ExercisePanelProc, msg::kDestroy, panel);
  }
}

// The longest time a note sounded on the MIDI interface, in hundredths.
int LongestNote(const std::vector<std::string>& trace) {
  std::vector<std::pair<int, int>> bytes;  // time, byte
  for (const std::string& line : trace) {
    const size_t at = line.find(" mpu ");
    if (at == std::string::npos) continue;
    bytes.emplace_back(std::stoi(line.substr(0, at)), std::stoi(line.substr(at + 5), nullptr, 16));
  }
  std::map<int, int> started;
  int longest = 0;
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
    const int note = bytes[i + 1].second;
    if (bytes[i + 2].second != 0) {
      started[note] = bytes[i].first;
    } else if (started.count(note) != 0) {
      longest = std::max(longest, bytes[i].first - started[note]);
    }
  }
  return longest;
}

TEST(RunInput, WithOptionLEachAnsweredNoteSoundsForTwoSeconds) {
  const std::string script = kSingleNotes + kCountdownAndDrill + "heard\n" + "wait 3000\n";
  JudgedLog plainLog;
  const int plain = LongestNote(RunQltScripted({"U"}, script).trace);
  JudgedLog echoedLog;
  const int echoed = LongestNote(RunQltScripted({"U", "L"}, script).trace);
  EXPECT_LT(plain, 150);
  EXPECT_GE(echoed, 199);
  EXPECT_LE(echoed, 205);
  EXPECT_EQ(echoedLog.entries().size(), 1u);
}

TEST(Countdown, LastsASecondPerCountAndAThirdOfOneForGo) {
  testing::ToolkitScreen screen;
  SetHandle("color map", Handle{ColorSchemeProc, screen.scheme()});
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  SetHandle("config", Handle{OptionSetProc, options});
  auto* panel = Send(ExercisePanelProc, msg::kCreate, "progress", 10, 155, screen.scheme(), nullptr)
                    .As<ExercisePanel>();
  SetHandle("progress", Handle{ExercisePanelProc, panel});
  Send(ExercisePanelProc, msg::kShow, panel);
  const std::vector<uint8_t> shown = screen.Pixels();
  struct Case {
    int16_t count;
    int seconds;
  };
  // A damaged settings file's count is kept to the editor's 0-10: the count takes no input.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{10, 10}, Case{11, 10},
                        Case{32767, 10}, Case{-5, 0}}) {
    SCOPED_TRACE(c.count);
    options->countdown = c.count;
    const double start = ClockNow();
    EXPECT_EQ(Countdown(), c.seconds == 0 ? 0 : 1);
    const double took = ElapsedSince(start);
    if (c.seconds == 0) {
      EXPECT_LT(took, 2);
    } else {
      EXPECT_GE(took, 100 * c.seconds + 30);
      // Each reading waits for a new hundredth.
      EXPECT_LT(took, 100 * c.seconds + 30 + c.seconds + 5);
    }
    EXPECT_EQ(screen.Pixels(), shown) << "the screen under the countdown is put back";
  }
  Send(ExercisePanelProc, msg::kDestroy, panel);
  Send(OptionSetProc, msg::kDestroy, options);
}

TEST(Countdown, KeysAndClicksMadeMeanwhileAreDropped) {
  testing::ToolkitScreen screen;
  SetHandle("color map", Handle{ColorSchemeProc, screen.scheme()});
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  SetHandle("config", Handle{OptionSetProc, options});
  auto* panel = Send(ExercisePanelProc, msg::kCreate, "progress", 10, 155, screen.scheme(), nullptr)
                    .As<ExercisePanel>();
  SetHandle("progress", Handle{ExercisePanelProc, panel});
  options->countdown = 1;
  // Typed and clicked while the countdown shows: in the keyboard buffer and the mouse driver.
  screen.Key(27, 1);
  screen.Key('a', 30);
  screen.Click(36, 197);
  EXPECT_EQ(Countdown(), 1);
  EXPECT_EQ(screen.input()->pending, -1);
  EXPECT_EQ(Send(InputObjectProc, msg::kActiveQ, screen.input()).value(), 0) << "nothing is left";
  Send(ExercisePanelProc, msg::kDestroy, panel);
  Send(OptionSetProc, msg::kDestroy, options);
}

}  // namespace
}  // namespace qlt
