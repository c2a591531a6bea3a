// Late script lines.
#include "input_gaps.h"

#include <fstream>
#include <sstream>

namespace monkey {
namespace {

// How long a line holds the next one, in hundredths.
long HoldOf(const std::string& command) {
  std::istringstream words(command);
  std::string verb;
  long ms = 0;
  words >> verb;
  // The wait is in milliseconds and the trace counts hundredths, so "wait 250" holds the next line
  // for 25.
  if (verb == "wait" && words >> ms) return ms / 10;
  if (verb == "click" || verb == "rclick") return 6;
  return 0;
}

}  // namespace

std::vector<std::string> CheckInputGaps(const std::string& trace_path, int limit_s) {
  std::ifstream in(trace_path);
  long previous_time = -1;
  std::string previous;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    long time = 0;
    std::string device;
    if (!(words >> time >> device) || device != "script") continue;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (previous_time >= 0) {
      // Drops the first word of the stored line, so that HoldOf sees the verb first; with no
      // space, npos + 1 is 0 and the whole line stays.
      const long late = time - previous_time - HoldOf(previous.substr(previous.find(' ') + 1));
      // With a limit of 10, "wait 250" at 1000 and the next line at 2100 give 1075, over 1000:
      // reported as 10 s.
      if (late > limit_s * 100L) {
        return {"no input taken for " + std::to_string(late / 100) +
                " s of machine time after line " + previous};
      }
    }
    previous_time = time;
    previous = rest;
  }
  return {};
}

}  // namespace monkey
