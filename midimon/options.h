// The monitor's settings and the command line that sets them: one option an argument, chosen by
// its first character, applied from left to right; the usage lines for anything else.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace midimon {

struct Settings {
  int bus_delay_count = 100;  // empty-loop iterations after every port access
  int mpu_port = 0x330;
  int sb_port = 0x220;
  int channel = 1;             // 1-16, of the test notes
  bool filter = false;         // system bytes 0xF1-0xFF are not printed
  int interrupt_line = 0;      // 0: polling; 2-9: input through an interrupt handler
  int midiator_port = 0;       // 0: none; 1 or 2: COM1 or COM2
  int midiator_output = 1;     // 1-4
  bool sound_blaster = false;  // use the Sound Blaster MIDI port
};

// The settings the arguments give, or nothing when an argument is not an option (the usage
// lines are due).
std::optional<Settings> ParseOptions(const std::vector<std::string>& args);

void PrintUsage();

}  // namespace midimon
