// Reading the trace's MIDI bytes as messages.
#include "midi_output_check.h"

#include <fstream>
#include <map>
#include <sstream>

namespace monkey {
namespace {

// The data bytes a status byte takes; -1 for a system exclusive message (ended by 0xF7).
int DataBytes(int status) {
  if (status < 0xF0) return (status & 0xE0) == 0xC0 ? 1 : 2;
  switch (status) {
    case 0xF0: return -1;
    case 0xF1:
    case 0xF3: return 1;
    case 0xF2: return 2;
    default: return 0;
  }
}

// One interface's byte stream, with the program's own rule: a status byte before every message.
class Stream {
 public:
  void Take(int byte, const std::string& where, std::vector<std::string>& problems) {
    if (byte >= 0xF8) return;  // real-time bytes may come anywhere
    if (in_sysex_) {
      if (byte == 0xF7 || byte < 0x80) {
        in_sysex_ = byte != 0xF7;
        return;
      }
      in_sysex_ = false;  // a status byte ends it as well
    }
    if (byte >= 0x80) {
      if (missing_ > 0)
        problems.push_back(where + ": a message cut off by the status " + Hex(byte));
      const int wanted = DataBytes(byte);
      in_sysex_ = wanted < 0;
      missing_ = wanted < 0 ? 0 : wanted;
      return;
    }
    if (missing_ == 0) {
      problems.push_back(where + ": the data byte " + Hex(byte) + " begins no message");
      return;
    }
    --missing_;
  }

 private:
  static std::string Hex(int byte) {
    std::ostringstream out;
    out << std::hex << byte;
    return out.str();
  }
  int missing_ = 0;
  bool in_sysex_ = false;
};

}  // namespace

std::vector<std::string> CheckMidiOutput(const std::string& trace_path) {
  std::vector<std::string> problems;
  std::map<std::string, Stream> streams;
  std::ifstream in(trace_path);
  for (std::string line; std::getline(in, line) && problems.size() < 5;) {
    std::istringstream words(line);
    std::string time, device, value;
    if (!(words >> time >> device >> value) || (device != "mpu" && device != "dsp")) continue;
    const int byte = std::stoi(value, nullptr, 16);
    streams[device].Take(byte, "MIDI out (" + device + ") at " + time, problems);
  }
  return problems;
}

}  // namespace monkey
