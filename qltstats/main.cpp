// qltstats: the teacher's view of QLT's working folder (users, runs and progress scores), as
// text or CSV, with the progress charts as pictures on request. No window.
#include <cstdio>
#include <string>
#include <vector>

#include "records/stats_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string out;
  std::string err;
  const int status = qlt::QltStatsCommand(args, out, err);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return status;
}
