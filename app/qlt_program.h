// The QLT program: start-up, the main loop and shutdown, callable in-process (tests run it on a
// test machine) as well as from main().
#pragma once

#include <string>
#include <vector>

namespace qlt {

// Runs QLT with the words after the program name on the current virtual machine; answers the
// exit status.
int RunQlt(const std::vector<std::string>& words);

}  // namespace qlt
