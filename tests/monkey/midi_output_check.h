// The check of what the program sent out as MIDI: read back from the device trace.
#pragma once

#include <string>
#include <vector>

namespace monkey {

// What is wrong with the MIDI bytes each interface of the trace ("<time> mpu 90", "<time> dsp
// 3c") carried: a data byte where a message should begin, a message cut off by the next status,
// a data byte of 0x80 or more in a message. Empty when every message is whole.
std::vector<std::string> CheckMidiOutput(const std::string& trace_path);

}  // namespace monkey
