// The qltstats command: the teacher's view of a working folder as text or CSV, and optionally
// one progress chart picture per user and exercise, drawn as the program draws its chart.
#pragma once

#include <string>
#include <vector>

namespace qlt {

// args: the words after the program's name. Writes the report to `out` and the problems (one
// line per file left out, usage errors) to `err`; answers the exit status: 0, 1 when the folder
// cannot be read, holds no user list or a chart cannot be written, 2 for a wrong command line.
// With no folder named, reads the data folder (records/data_folder.h).
int QltStatsCommand(const std::vector<std::string>& args, std::string& out, std::string& err);

}  // namespace qlt
