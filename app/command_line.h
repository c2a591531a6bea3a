// The command line of QLT: option words applied in order to the global settings.
#pragma once

#include <string>
#include <vector>

namespace qlt {

// A display kind forced on the command line, or none.
enum class ForcedDisplay { None, Cga, Ega, EgaMono, Hercules };

struct CommandLine {
  ForcedDisplay forced = ForcedDisplay::None;
  // Set when the command line itself ends the program (R: 0, unknown option: 1).
  bool exit = false;
  int exitStatus = 0;
};

// Applies the words after the program name to globalSettings, printing the revision or the usage
// text to standard output where an option asks for it.
CommandLine ParseCommandLine(const std::vector<std::string>& words);

}  // namespace qlt
