// The QLT program: start-up, the main loop and shutdown, callable in-process (tests run it on a
// test machine) as well as from main().
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qlt {

// Runs QLT with the words after the program name on the current virtual machine; answers the
// exit status. `prepare` runs once the program has reset its state and installed its wiring,
// before the start-up check of the wiring: a test puts its own actions in there.
int RunQlt(const std::vector<std::string>& words, const std::function<void()>& prepare = {});

}  // namespace qlt
