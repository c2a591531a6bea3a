// Runs QLT in-process on a test machine (headless, virtual clock) with an input script, and
// captures what it printed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace qlt::testing {

struct RunResult {
  int status = 0;
  std::string output;              // standard output
  std::vector<std::string> trace;  // the device trace
};

// Writes text to a fresh file in the test's temporary folder and answers its path.
std::string WriteTempFile(const std::string& name, const std::string& text);

// For its scope, every program run of RunQltScripted calls `install` once the program has reset
// its state and installed its wiring, before the run starts: where a test puts its own actions
// in (a step after every judged answer, a slot of the wiring record). Scopes nest; the installs
// run in the order the scopes began.
class InstallForRuns {
 public:
  explicit InstallForRuns(std::function<void()> install);
  ~InstallForRuns();
  InstallForRuns(const InstallForRuns&) = delete;
  InstallForRuns& operator=(const InstallForRuns&) = delete;
};

// Runs QLT with the words and the script. `adjust` may change the machine settings first;
// `inspect` sees the machine after the program ended (screen, devices).
RunResult RunQltScripted(const std::vector<std::string>& words, const std::string& script,
                         const std::function<void(pc::MachineConfig&)>& adjust = {},
                         const std::function<void(pc::Machine&)>& inspect = {});

}  // namespace qlt::testing
