// Running midimon in-process on a test machine: an input script, the program's text collected
// through the console's sink (readable from a helper thread while the run goes on), and the
// machine kept for inspection after the run.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "midimon/monitor.h"
#include "platform/console.h"
#include "platform/machine.h"

namespace midimon::testing_support {

inline const std::string kBanner =
    "--------------- Quaverlinthorp MIDI Monitor ---------------\n\nDelay count: 30000\n";
inline const std::string kUartMode = "\nMIDI card put into UART mode.\n";
inline const std::string kAccepting =
    "Accepting input from your controller now...\n\n"
    "(Strike any key on your computer's keyboard to quit.)\n\n";

inline std::string TestNotesText(int channel) {
  return "\nPlaying a few notes on channel " + std::to_string(channel) +
         " ...   C, D, E, F, G.\n\n";
}

class MonitorTest : public ::testing::Test {
 protected:
  void TearDown() override { con::SetOutputSink({}); }

  // A machine with the script (one command a line); configure adjusts the settings first.
  pc::Machine& StartMachine(const std::string& script,
                            const std::function<void(pc::MachineConfig&)>& configure = {}) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    const std::string path = ::testing::TempDir() + "midimon-" + name + ".script";
    std::ofstream(path, std::ios::binary) << script;
    pc::MachineConfig config = pc::MachineConfig::TestMachine();
    config.program_name = "midimon";
    config.script_path = path;
    if (configure) configure(config);
    scope_.reset();
    scope_.emplace(config);
    {
      std::lock_guard lock(mutex_);
      output_.clear();
    }
    con::SetOutputSink([this](std::string_view text) {
      std::lock_guard lock(mutex_);
      output_ += text;
    });
    return scope_->machine();
  }

  int Run(const std::vector<std::string>& args) { return midimon::Run(args); }

  pc::Machine& machine() { return scope_->machine(); }

  std::string Output() const {
    std::lock_guard lock(mutex_);
    return output_;
  }

  // The text after the accepting lines: the received messages.
  std::string Received() const {
    const std::string output = Output();
    const size_t at = output.find(kAccepting);
    return at == std::string::npos ? std::string("(no accepting lines)")
                                   : output.substr(at + kAccepting.size());
  }

  // For helper threads: waits until the output holds the text.
  bool WaitForOutput(const std::string& text,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if (Output().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // The MIDI bytes the machine's trace saw on a device ("mpu", "dsp", "midiator").
  std::vector<std::string> TracedBytes(const std::string& device) {
    std::vector<std::string> bytes;
    for (const std::string& line : machine().trace().lines()) {
      const size_t space = line.find(' ');
      if (line.compare(space + 1, device.size() + 1, device + " ") == 0) {
        bytes.push_back(line.substr(space + device.size() + 2));
      }
    }
    return bytes;
  }

 private:
  std::optional<pc::MachineScope> scope_;
  mutable std::mutex mutex_;
  std::string output_;
};

}  // namespace midimon::testing_support
