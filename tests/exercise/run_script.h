// Whole exercise runs on the test machine: scripts that choose a kind from the Exercises menu,
// press START and answer, and a log of the run's counters after every judged answer (the
// end-of-run step the test installs).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/note_sequence.h"
#include "exercise/run_exercise.h"
#include "tests/support/qlt_run.h"

namespace qlt::testing {

// After a judged answer: the counters, and the drill the run goes on with.
struct Judged {
  RunCounts counters;
  std::array<int16_t, kMaxSequenceNotes> drill{};
  int16_t drillCount = 0;
};

// For its scope, the program runs (RunQltScripted) take a step after every judged answer that
// logs it and ends the run after `endAfter` of them (0: never), in place of the end-of-run step.
// `answers` are the step's answers to the judged answers in turn (1 NEXT, -1 EXIT), 0 after
// them.
class JudgedLog {
 public:
  explicit JudgedLog(int endAfter = 0, std::vector<int16_t> answers = {});
  ~JudgedLog();
  JudgedLog(const JudgedLog&) = delete;
  JudgedLog& operator=(const JudgedLog&) = delete;
  const std::vector<Judged>& entries() const { return entries_; }
  static JudgedLog* current;
  std::vector<Judged> entries_;
  int endAfter_ = 0;
  std::vector<int16_t> answers_;

 private:
  InstallForRuns step_;
};

// For its scope, the program runs take `step` after every judged answer in place of the
// end-of-run step.
class EndOfRunStepForRuns {
 public:
  explicit EndOfRunStepForRuns(EndOfRunStep step)
      : install_([step] { ReplaceEndOfRunStep(step); }) {}

 private:
  InstallForRuns install_;
};

// Places on the default screen (sixteen colours, piano).
inline constexpr const char* kStart = "click 36 181\n";
inline constexpr const char* kReplay = "click 36 165\n";
inline constexpr const char* kSkip = "click 36 197\n";
inline constexpr const char* kShowAnswer = "click 36 213\n";
// Time for the countdown and the longest drill, and for the feedback and a drill.
inline constexpr const char* kCountdownAndDrill = "wait 9000\n";
inline constexpr const char* kNextDrill = "wait 6000\n";

// The Exercises menu entry of the kind (0-15): one or two clicks.
std::string ChooseKind(int kind);

// "c1 c2 c3 = a b c": the counters of a judged answer, for failure messages.
std::string Describe(const RunCounts& c);

// Checks a judged answer's counters, naming all of them when one is off.
void ExpectCounters(const RunCounts& c, int correct, int mistakes, int presented, int replays = 0);

// Script lines: the note played on the MIDI keyboard (note-on, then note-off).
std::string MidiNote(int note);

}  // namespace qlt::testing
