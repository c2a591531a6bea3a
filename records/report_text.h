// The texts of the printed reports and the options listing: note names, list lines of the
// included items, the option-settings body, the listing's title and the activity report.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/option_set_record.h"
#include "records/run_facts.h"

namespace qlt {

// "5C" for note 60: the octave (note / 12) and the pitch name.
std::string NoteName(int16_t note);

// " Label: a, b, c": the names of the set flags, wrapped before a line reaches 56 characters;
// a continued line ends with "," and the next starts with five spaces.
std::vector<std::string> ListLines(const std::string& label, std::span<const int16_t> flags,
                                   std::span<const char* const> names);

// The exercise names of the report, by exercise number ("" outside 0-15).
const char* ExerciseName(int16_t exercise);

// The option-settings body for an exercise; `userName` is the user's 20-character slot.
std::vector<std::string> OptionSettingsBody(const OptionSet& options, int16_t exercise,
                                            const std::string& userName);

// The title, the rule (56 minus signs, or 56 double lines on display kind 2) and the body.
std::vector<std::string> CurrentOptionsLines(const OptionSet& options, int16_t exercise,
                                             const std::string& userName, int16_t displayKind);

// What the activity report says of a run.
struct ReportFacts {
  std::string date;  // "Www Mmm dd hh:mm:ss yyyy"
  std::string userName;
  int16_t exercise = 0;
  RunCounts counters;
  int16_t meanResponse = 0;
  int16_t score = 0;
};

std::vector<std::string> ActivityReportLines(const ReportFacts& facts, const OptionSet& options);

// The machine's date and time of day (dos::GetDate, dos::GetTime) in the report's fixed form,
// English names.
std::string ReportDate();

}  // namespace qlt
