// The check that the program kept taking input: read from the trace's script lines.
#pragma once

#include <string>
#include <vector>

namespace monkey {

// Each script line is delivered at the program's first input poll after the line before has had
// its time (a wait's length, a click's 60 ms until the release). A line that came later than that
// by more than `limit_s` seconds of machine time means the program took no input for that long:
// it froze. Answers what froze, or nothing.
std::vector<std::string> CheckInputGaps(const std::string& trace_path, int limit_s);

}  // namespace monkey
