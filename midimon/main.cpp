// Entry of midimon: the virtual PC from the machine settings, then the monitor on it; the
// monitor's result is the exit status.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "midimon/monitor.h"
#include "platform/machine.h"
#include "platform/program_exit.h"

int main(int argc, char** argv) {
  // The monitor's output is the point of the run. With standard output closed, the first file
  // the machine opens (the trace, the sequencer) would take its place and get the text.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
    std::fprintf(stderr, "midimon: cannot write to standard output (it is closed)\n");
    return 1;
  }
  try {
    pc::MachineConfig config = pc::MachineConfig::FromEnvironment();
    config.program_name = "midimon";
    pc::MachineScope scope(std::move(config));
    return midimon::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const pc::ConfigError& error) {
    std::fprintf(stderr, "midimon: %s\n", error.what());
    return 2;
  } catch (const pc::ProgramExit& exit) {
    return exit.status;
  }
}
