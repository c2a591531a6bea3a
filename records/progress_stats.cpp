// Reading a folder's users and progress files into statistics, and writing them out.
#include "records/progress_stats.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>

#include "core/exercise_names.h"
#include "platform/host_file.h"
#include "records/progress_file.h"
#include "records/user_names.h"

namespace qlt {
namespace {

// Gathers the names and progress records found in a folder into one FolderStats and formats it as
// a text table or as CSV. ReadFolderStats reads the name file first and then one progress file for
// each user number; a file it cannot use adds a line to the problems, and the reading goes on.
// ProgressStatsOf works on bytes alone and sums up one user's file by exercise. StatsText and
// StatsCsv only read the finished result and share Percent for the scores.
constexpr size_t kAverageRuns = 12;

using Outcome = pc::FileRead::Outcome;

// Why a file that is there was not read. A named pipe or a device in a file's place is never
// opened for reading (it could wait for ever, or never end), nor is a file larger than any the
// program writes read whole.
std::string Unread(const pc::FileRead& read, size_t max_bytes) {
  switch (read.outcome) {
    case Outcome::Folder: return "is a folder, not a file";
    case Outcome::Special: return "is a named pipe, a device or a socket, not a file";
    case Outcome::TooLarge: return "is larger than " + std::to_string(max_bytes) + " bytes";
    // A missing file does not get here: ReadFolderStats tests for it first, as it is no problem to
    // report.
    default: return "cannot be read";
  }
}

// A CSV field: quoted when it holds a comma, a quote or a line break. A name typed as a
// formula ("=...", "+...", "-...", "@...") gets a leading apostrophe, so a spreadsheet opening
// the file shows it as text and never runs it.
std::string CsvField(const std::string& typed) {
  const bool formula =
      !typed.empty() && std::string_view("=+-@\t\r").find(typed[0]) != std::string_view::npos;
  // The apostrophe goes in before the test for quoting, so it ends up inside the quotes: =A,"B"
  // becomes "'=A,""B""".
  const std::string text = formula ? "'" + typed : typed;
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

// Takes a double so that averages fit as well as single scores: 873 gives 87.3 and 654.17 gives
// 65.4.
std::string Percent(double tenths) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
  return text;
}

bool ProgressStatsOf(const std::vector<uint8_t>& file, std::vector<ExerciseStats>& stats,
                     std::string& problem) {
  // The map sorts by exercise number, so the statistics come out in that order however the records
  // are mixed.
  std::map<int16_t, ExerciseStats> by_exercise;
  const std::vector<ProgressRecord> records = DecodeProgressRecords(file);
  for (size_t i = 0; i < records.size(); ++i) {
    const ProgressRecord& r = records[i];
    // One record with an impossible number rejects the whole file. The message counts records from
    // 1.
    if (r.exercise < 0 || r.exercise > 15) {
      problem = "record " + std::to_string(i + 1) + " names exercise " +
                std::to_string(r.exercise) + ", which does not exist";
      return false;
    }
    ExerciseStats& s = by_exercise[r.exercise];
    s.exercise = r.exercise;
    // First and best start from the first score and not from 0, or a history of negative scores
    // would show a best of 0.
    if (s.runs == 0) s.first = s.best = r.score;
    s.best = std::max(s.best, r.score);
    s.last = r.score;
    s.scores.push_back(r.score);
    ++s.runs;
  }
  // Cleared only when every record has passed, so after a failure the caller's list is as it was.
  stats.clear();
  for (auto& [exercise, s] : by_exercise) {
    // An entry exists only for an exercise with a record, so n is at least 1 and the division
    // below is defined. With 15 runs the scores at indexes 3 to 14 are averaged.
    const size_t n = std::min(s.scores.size(), kAverageRuns);
    double sum = 0;
    for (size_t i = s.scores.size() - n; i < s.scores.size(); ++i) sum += s.scores[i];
    s.average12 = sum / static_cast<double>(n);
    stats.push_back(std::move(s));
  }
  return true;
}

FolderStats ReadFolderStats(const std::filesystem::path& folder) {
  FolderStats result;
  UserNameTable names;
  // The slots are cleared first because each way of failing below leaves them as they are, and an
  // empty name means a user shown by number.
  ClearNameSlots(names);
  std::vector<uint8_t> bytes;
  const std::filesystem::path name_file = folder / kNameFile;
  const pc::FileRead names_read = pc::ReadRegularFile(name_file.string(), kNameFileBytes, bytes);
  if (names_read.outcome == Outcome::Missing) {
    // No name file: the users are shown by number.
  } else if (names_read.outcome == Outcome::Read && bytes.size() == size_t{kNameFileBytes}) {
    // Only a file of exactly the expected size is laid over the table; a shorter or longer one is
    // reported and not used.
    LayNameFileOver(names, bytes);
  } else if (names_read.outcome == Outcome::Read || names_read.outcome == Outcome::TooLarge) {
    result.problems.push_back(std::string(kNameFile) + ": " + std::to_string(names_read.size) +
                              " bytes where " + std::to_string(kNameFileBytes) +
                              " were expected; users shown by number");
  } else {
    result.problems.push_back(std::string(kNameFile) + ": " + Unread(names_read, kNameFileBytes) +
                              "; users shown by number");
  }
  for (int16_t user = 1; user <= kMaxUsers; ++user) {
    UserStats u;
    u.user = user;
    // Users count from 1, name slots from 0.
    u.name = NameInUtf8(names.Name(user - 1));
    u.screen_name = NameForTheScreen(names.Name(user - 1));
    const std::string file_name = ProgressFileName(user);
    const std::filesystem::path path = folder / file_name;
    const pc::FileRead read = pc::ReadRegularFile(path.string(), kLargestProgressFile, bytes);
    std::string problem;
    if (read.outcome == Outcome::Missing) {
      // No runs yet.
    } else if (read.outcome != Outcome::Read) {
      result.problems.push_back(file_name + ": " + Unread(read, kLargestProgressFile) +
                                "; left out");
    } else if (!ProgressStatsOf(bytes, u.exercises, problem)) {
      // The user's exercises stay empty here, so a named user remains in the list without runs and
      // the reason stands among the problems.
      result.problems.push_back(file_name + ": " + problem + "; left out");
    }
    // A number with neither a name nor runs is left out. The move has to be the last use of u.
    if (!u.name.empty() || !u.exercises.empty()) result.users.push_back(std::move(u));
  }
  return result;
}

std::string StatsText(const FolderStats& stats) {
  std::string out;
  char line[160];
  for (const UserStats& u : stats.users) {
    // The name is added directly and not through the 160-byte line, which would cut a long one
    // short.
    out += "User " + std::to_string(u.user) + ": " + (u.name.empty() ? "(no name)" : u.name) + "\n";
    if (u.exercises.empty()) {
      out += "  no runs\n";
      continue;
    }
    // The column widths here and in the row format below belong together and have to be changed
    // together.
    std::snprintf(line, sizeof line, "  %-29s %5s %6s %6s %6s %6s\n", "Exercise", "Runs", "First",
                  "Last", "Best", "Avg12");
    out += line;
    for (const ExerciseStats& e : u.exercises) {
      std::snprintf(line, sizeof line, "  %-29s %5d %6s %6s %6s %6s\n",
                    ExerciseMenuName(e.exercise).c_str(), e.runs, Percent(e.first).c_str(),
                    Percent(e.last).c_str(), Percent(e.best).c_str(), Percent(e.average12).c_str());
      out += line;
    }
  }
  return out;
}

std::string StatsCsv(const FolderStats& stats) {
  std::string out = "user,name,exercise,exercise_name,runs,first,last,best,average12\n";
  for (const UserStats& u : stats.users) {
    // A user without runs gets no CSV row, whereas the text table says "no runs".
    for (const ExerciseStats& e : u.exercises) {
      // Only the two names go through CsvField. Put through it, a negative score would get an
      // apostrophe and become text.
      out += std::to_string(u.user) + "," + CsvField(u.name) + "," + std::to_string(e.exercise) +
             "," + CsvField(ExerciseMenuName(e.exercise)) + "," + std::to_string(e.runs) + "," +
             Percent(e.first) + "," + Percent(e.last) + "," + Percent(e.best) + "," +
             Percent(e.average12) + "\n";
    }
  }
  return out;
}

}  // namespace qlt
