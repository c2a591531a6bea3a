// Entry of QLT: the virtual PC from the machine settings, then the program on it.
#include <cstdio>
#include <string>
#include <vector>

#include "app/qlt_program.h"
#include "core/wiring.h"
#include "platform/machine.h"
#include "platform/program_exit.h"
#include "platform/stop_signals.h"

int main(int argc, char** argv) {
  // Before the machine: SDL, which the machine starts, must find the signals taken.
  const pc::StopSignals stop_signals;
  try {
    pc::MachineScope scope(pc::MachineConfig::FromEnvironment());
    return qlt::RunQlt(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const pc::ConfigError& error) {
    std::fprintf(stderr, "QLT: %s\n", error.what());
    return 2;
  } catch (const pc::ProgramExit& exit) {
    return exit.status;
  } catch (const qlt::WiringError& error) {
    std::fprintf(stderr, "QLT: %s\n", error.what());
    return 70;
  }
}
