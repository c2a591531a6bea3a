// The teacher's view of a working folder: for every user and exercise with records, how many
// runs, the first, last and best progress score and the 12-run moving average, from the name
// file and the progress files; files that cannot be used are reported and left out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qlt {

struct ExerciseStats {
  int16_t exercise = 0;
  int runs = 0;
  int16_t first = 0;
  int16_t last = 0;
  int16_t best = 0;
  double average12 = 0;         // of the latest min(runs, 12) scores, in tenths of a percent
  std::vector<int16_t> scores;  // every score, oldest first
};

struct UserStats {
  int16_t user = 0;         // 1-6
  std::string name;         // in UTF-8, without trailing spaces; empty when the name file has none
  std::string screen_name;  // the same in code page 437, for pictures drawn in the PC's font
  std::vector<ExerciseStats> exercises;  // those with records, in exercise order
};

struct FolderStats {
  std::vector<UserStats> users;       // users with a name or a progress file, in number order
  std::vector<std::string> problems;  // one line per file that was left out
};

// Reads "QLT.CFG" and "USER1.PRG" ... "USER6.PRG" of the folder (only reading).
FolderStats ReadFolderStats(const std::filesystem::path& folder);

// The statistics of one user's progress file bytes; false (with the reason) when a record names
// an exercise outside 0-15, which only a damaged file holds.
bool ProgressStatsOf(const std::vector<uint8_t>& file, std::vector<ExerciseStats>& stats,
                     std::string& problem);

// A score or average in tenths of a percent as the reports show it: "87.5".
std::string Percent(double tenths);

// The report as text, and as CSV (a header line, then one line per user and exercise). The
// exercises are named as the program's menus name them (ExerciseMenuName).
std::string StatsText(const FolderStats& stats);
std::string StatsCsv(const FolderStats& stats);

}  // namespace qlt
