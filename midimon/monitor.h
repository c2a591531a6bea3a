// The MIDI monitor program: options, banner, interface set-up, the test notes, then one text
// block per received message until a key is struck.
#pragma once

#include <string>
#include <vector>

namespace midimon {

// Runs the monitor on the current machine with the command-line arguments (the program name
// not included); answers the exit status.
int Run(const std::vector<std::string>& args);

}  // namespace midimon
