// The texts of the options listing, the activity report and the summary, exactly.
#include <gtest/gtest.h>

#include <ctime>
#include <regex>

#include "options/option_set.h"
#include "platform/machine.h"
#include "records/exercise_summary.h"
#include "records/report_text.h"

namespace qlt {
namespace {

using Lines = std::vector<std::string>;

// Sets the overrides after the defaults, since the defaults call could otherwise overwrite them.
// The expected texts below rest on both: "Show First Note: YES" and "Drills per exercise: 10". The
// note range, scale and included lists come from the defaults, so a changed default breaks the
// exact strings.
OptionSet Level1() {
  OptionSet o;
  ApplyDefaultOptions(o);
  o.showFirstNote = 1;
  o.drillsPerExercise = 10;
  return o;
}

// The trailing spaces are part of the value: the listing and the report must print the padded name
// untrimmed.
const std::string kUser = "Ann                 ";

// The octave is the note number divided by 12, with no offset: 60 gives 5 remainder 0, "5C", and
// 71 gives 5 remainder 11, "5B". A sharp sign follows the letter.
TEST(ReportText, NoteNames) {
  EXPECT_EQ(NoteName(60), "5C");
  EXPECT_EQ(NoteName(71), "5B");
  EXPECT_EQ(NoteName(0), "0C");
  EXPECT_EQ(NoteName(61), "5C#");
}

// The first line ends at 55 characters, its comma included; adding " m6" would make 58, so m6
// opens the continuation line. The break leaves no space after the comma.
TEST(ReportText, ListLinesWrapBeforeFiftySixWithFiveSpaces) {
  const int16_t all[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const int16_t none[12] = {};
  const char* const names[] = {"m2", "M2", "m3", "M3", "P4", "aug4/dim5",
                               "P5", "m6", "M6", "m7", "M7", "octave"};
  EXPECT_EQ(ListLines(" Included intervals: ", all, names),
            (Lines{" Included intervals: m2, M2, m3, M3, P4, aug4/dim5, P5,",
                   "     m6, M6, m7, M7, octave"}));
  // With no flag set, the heading still comes back as one line and keeps its trailing space.
  EXPECT_EQ(ListLines(" Included intervals: ", none, names), (Lines{" Included intervals: "}));
  // Flags 5 and 11 pick the names at the same positions, and the last chosen name gets no comma.
  const int16_t two[12] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(ListLines(" Included intervals: ", two, names),
            (Lines{" Included intervals: aug4/dim5, octave"}));
}

TEST(ReportText, TheOptionSettingsBodyOfEachKindOfExercise) {
  OptionSet o = Level1();
  // Slot 3 is set in both arrays so that one case, exercise 12, prints YES twice; the others print
  // NO, which shows that they read other slots.
  o.arpeggiate[3] = 1;
  o.movingRoot[3] = 1;
  const std::string head = " Low note: 5C        Root: 5C        High note: 5B";
  const std::string scale = " Scale: 1, 3, 5, 7";
  const std::string tail1 = " Show First Note: YES      Use Internal Speaker:  NO";
  const std::string tail2 = " Drills per exercise: 10";
  const std::string tail3 = " User: " + kUser;
  struct Case {
    int16_t exercise;
    Lines middle;
  };
  // Only the lines between the shared head and tail differ. Exercise 0 adds none. For 15 the scale
  // list wraps after "Aeolian," at 42 characters, because " Harmonic minor," would bring it to 58.
  const Case cases[] = {
      {0, {}},
      {1, {" Melody length: 3", " Moving Root:  NO"}},
      {2, {" Included intervals: M3, P5, M7", " Arpeggiation:  NO         Moving Root:  NO"}},
      {4, {" Included 7ths: M7, m7, dom", " Arpeggiation:  NO         Moving Root:  NO"}},
      {11,
       {" Included 7ths: M7, m7, dom", " Inversions: root",
        " Arpeggiation:  NO         Moving Root:  NO"}},
      {10,
       {" Inversions: root", " Included Triads: maj, min, dim",
        " Arpeggiation:  NO         Moving Root:  NO"}},
      {12, {" Included 9ths: M9, 9, m9", " Arpeggiation: YES         Moving Root: YES"}},
      {15,
       {" Included scales: Ionian (Major), Aeolian,", "     Harmonic minor, Melodic minor",
        " Moving Root:  NO"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exercise);
    Lines expected{head, scale};
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    expected.insert(expected.end(), {tail1, tail2, tail3});
    EXPECT_EQ(OptionSettingsBody(o, c.exercise, kUser), expected);
  }
}

TEST(ReportText, TheListingTitleAndRuleByDisplayKind) {
  const OptionSet o = Level1();
  const Lines kind2 = CurrentOptionsLines(o, 0, kUser, 2);
  EXPECT_EQ(kind2[0], "        OPTION SETTINGS FOR THE CURRENT EXERCISE        ");
  EXPECT_EQ(kind2[1], std::string(56, '\xCD'));
  EXPECT_EQ(CurrentOptionsLines(o, 0, kUser, 1)[1], std::string(56, '-'));
  // Compares only the line count: title and rule, then as many lines as the body has.
  EXPECT_EQ(kind2.size(), 2 + OptionSettingsBody(o, 0, kUser).size());
}

TEST(ReportText, TheActivityReport) {
  const OptionSet o = Level1();
  ReportFacts facts;
  facts.date = "Thu Dec  3 09:05:07 2026";
  facts.userName = kUser;
  facts.exercise = 9;
  // The report shows the second value as mistakes (2), the third as drills presented (10) and the
  // fourth as replays (3). The first, 9, has no line of its own.
  facts.counters = {9, 2, 10, 3};
  // Held in hundredths of a second, so 153 prints as 1.53; the score below is in tenths, so 875
  // prints as 87.5.
  facts.meanResponse = 153;
  facts.score = 875;
  const Lines lines = ActivityReportLines(facts, o);
  const std::string rule(64, '_');
  // The date element carries its own newline inside the string, unlike its neighbours.
  const Lines head{"                  Quaverlinthorp EXERCISE REPORT               ",
                   rule,
                   " ",
                   "                    Thu Dec  3 09:05:07 2026\n",
                   "                    User: Ann                 ",
                   " ",
                   "                    Exercise: INTERVAL IDENTITY",
                   " ",
                   rule,
                   " ",
                   "  Drills presented:   10",
                   "  Mistakes:    2",
                   "  Replays:    3",
                   "  Average Response Time: 1.53",
                   "  Progress Score:   87.5",
                   " ",
                   rule,
                   " "};
  // Must stop the test on failure, since the iterator arithmetic below would run past the end of a
  // shorter list.
  ASSERT_GT(lines.size(), head.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + long(head.size())), head);
  // After the head comes the bare options body for the same exercise, without the listing's title
  // and rule.
  EXPECT_EQ(Lines(lines.begin() + long(head.size()), lines.end()), OptionSettingsBody(o, 9, kUser));
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u);
}

// The machine's date and time: on the virtual clock the configured ones, moved on by the machine
// time that passed (midnight included); on the real clock the host's.
TEST(ReportText, TheDateIsTheMachinesInTheFixedEnglishForm) {
  struct Case {
    const char* date;  // QLT_DATE's form; empty: the default
    int64_t start_cs;
    int64_t wait_ms;
    const char* expected;
  };
  // A day has 8640000 hundredths. The third case starts at 23:59:59.00 and waits 1.5 s, reaching
  // leap day with the half second dropped. The last starts 0.01 s before midnight and waits a day
  // and 0.1 s, so it crosses two midnights and the year's end.
  const Case cases[] = {
      {"", 12 * 360000, 0, "Mon Jan  3 12:00:00 1994"},
      {"2026-12-03", 9 * 360000 + 5 * 6000 + 7 * 100, 0, "Thu Dec  3 09:05:07 2026"},
      {"2024-02-28", 8639900, 1500, "Thu Feb 29 00:00:00 2024"},
      {"1999-12-31", 8639999, 86400100, "Sun Jan  2 00:00:00 2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    pc::MachineConfig config = pc::MachineConfig::TestMachine();
    // The parse result is dereferenced unchecked, so a non-empty date in the table must be valid.
    if (*c.date) config.start_day = *pc::ParseDate(c.date);
    config.start_time_cs = c.start_cs;
    // The start day and time must be in the config before the scope is built from it. Each case
    // gets a fresh machine, so one case's sleep can't shift the next.
    pc::MachineScope scope(config);
    scope.machine().Sleep(static_cast<int>(c.wait_ms));
    EXPECT_EQ(ReportDate(), c.expected);
  }
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.clock = pc::ClockMode::Real;
  config.midi_system = pc::MidiSystem::None;
  pc::MachineScope scope(config);
  // Builds the first 16 characters of the report's form, such as "Thu Dec  3 09:05"; %e pads a
  // one-digit day with a space.
  auto host_minute = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%a %b %e %H:%M", &local);
    return std::string(text);
  };
  // The host's minute is taken on both sides of the call because it may turn over in between;
  // matching either one is enough.
  const std::string before = host_minute();
  const std::string report = ReportDate();
  const std::string after = host_minute();
  EXPECT_TRUE(report.substr(0, 16) == before || report.substr(0, 16) == after)
      << report << ": not the host's date and time (to the minute) " << before;
  // Seconds can't be predicted, so only their form is checked. The match covers the whole string,
  // so a trailing newline would fail.
  EXPECT_TRUE(std::regex_match(report, std::regex(".{16}:[0-5][0-9] [0-9]{4}"))) << report;
}

TEST(Summary, LinesOnDisplayKindTwoAndTheOthers) {
  // As in the activity report, the first count, 8, appears nowhere in the expected lines.
  const RunCounts counters{8, 3, 10, 4};
  const Lines lines = SummaryLines(counters, 153, 875, 2);
  EXPECT_EQ(lines,
            (Lines{"           EXERCISE SUMMARY           ", std::string(38, '\xCD'),
                   " Drills Presented:                 10", " Mistakes:                          3",
                   " Replays:                           4", " Avg Response Time (sec):        1.53",
                   std::string(38, '\xCD'), " Progress Score:                 87.5"}));
  // Kinds other than 2 draw both rules with hyphens: index 1 under the title and index 6 above the
  // score.
  for (int kind : {0, 1, 3}) {
    const Lines other = SummaryLines(counters, 153, 875, static_cast<int16_t>(kind));
    EXPECT_EQ(other[1], std::string(38, '-'));
    EXPECT_EQ(other[6], std::string(38, '-'));
  }
}

}  // namespace
}  // namespace qlt
