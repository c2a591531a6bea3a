// The whole-run test helpers.
#include "tests/exercise/run_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "core/handles.h"

namespace qlt::testing {
namespace {

// Runs as the end-of-run step and finds its log through JudgedLog::current, because a plain
// function carries no state; with no log alive it answers 0.
int16_t LogJudged(const RunCounts& counters) {
  JudgedLog* log = JudgedLog::current;
  if (log == nullptr) return 0;
  Judged judged;
  judged.counters = counters;
  if (const auto* drill = Lookup<const NoteSequence>("main sequence")) {
    judged.drillCount = drill->count;
    // Copies every slot, not just the first drillCount, so comparing two drill arrays also
    // compares what lies past the count.
    for (size_t i = 0; i < judged.drill.size(); ++i) judged.drill[i] = drill->entries[i].note;
  }
  log->entries_.push_back(judged);
  const size_t n = log->entries_.size();
  // The limit is tested first, so at the endAfter_-th entry -1 wins over a scripted answer.
  if (log->endAfter_ > 0 && static_cast<int>(n) >= log->endAfter_) return -1;
  return n <= log->answers_.size() ? log->answers_[n - 1] : 0;
}

}  // namespace

JudgedLog* JudgedLog::current = nullptr;

JudgedLog::JudgedLog(int endAfter, std::vector<int16_t> answers)
    : endAfter_(endAfter),
      answers_(std::move(answers)),
      step_([] { ReplaceEndOfRunStep(LogJudged); }) {
  current = this;
}

// Clears the pointer instead of restoring an earlier one, so logs must not be nested.
JudgedLog::~JudgedLog() { current = nullptr; }

std::string ChooseKind(int kind) {
  const std::string menu = "click 50 34\nwait 50\n";
  // Entries of the Exercises pull-down, 13 pixels apart; the chord entries open a list of the
  // five families at the click.
  auto entry = [](int row) { return "click 60 " + std::to_string(57 + 13 * row) + "\nwait 50\n"; };
  // `at` is the y of the menu entry that opened the list.
  auto family = [](int row, int at) {
    return "click 90 " + std::to_string(at + 10 + 13 * row) + "\nwait 50\n";
  };
  if (kind <= 2) return menu + entry(kind);
  // Kind 5 clicks entry 3 at y 57 + 39 = 96, then family row 2 at 96 + 10 + 26 = 132.
  if (kind <= 7) return menu + entry(3) + family(kind - 3, 57 + 13 * 3);
  if (kind == 8) return menu + entry(4);
  if (kind == 9) return menu + entry(5);
  if (kind <= 14) return menu + entry(6) + family(kind - 10, 57 + 13 * 6);
  return menu + entry(7);
}

std::string Describe(const RunCounts& c) {
  return "correct " + std::to_string(c.correct) + ", mistakes " + std::to_string(c.mistakes) +
         ", presented " + std::to_string(c.presented) + ", replays " + std::to_string(c.replays);
}

void ExpectCounters(const RunCounts& c, int correct, int mistakes, int presented, int replays) {
  EXPECT_EQ(c.correct, correct) << Describe(c);
  EXPECT_EQ(c.mistakes, mistakes) << Describe(c);
  EXPECT_EQ(c.presented, presented) << Describe(c);
  EXPECT_EQ(c.replays, replays) << Describe(c);
}

// Note 60 gives "midi 90 3c 40" and "midi 80 3c 00"; two-digit notes need 29 bytes with the
// terminator.
std::string MidiNote(int note) {
  char bytes[40];
  std::snprintf(bytes, sizeof bytes, "midi 90 %02x 40\nmidi 80 %02x 00\n", note, note);
  return bytes;
}

}  // namespace qlt::testing
