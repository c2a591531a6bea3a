// Entry of midimon: the virtual PC from the machine settings, then the monitor on it; the
// monitor's result is the exit status.
#include <cstdio>
#include <string>
#include <vector>

#include "midimon/monitor.h"
#include "platform/machine.h"
#include "platform/program_exit.h"

int main(int argc, char** argv) {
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
