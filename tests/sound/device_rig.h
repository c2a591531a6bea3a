// The machine the note and sound selection tests run on: a fresh test PC (the devices its config
// asks for), the settings and sound state at their load-time values, the mouse driver reset, and
// "action" and "config" created and registered as the program does.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "options/option_set.h"
#include "platform/machine.h"
#include "sound/input_object.h"
#include "sound/midi_input.h"
#include "tests/support/program_start.h"
#include "toolkit/mouse.h"

namespace qlt::testing {

class DeviceRig {
 public:
  explicit DeviceRig(const pc::MachineConfig& config = pc::MachineConfig::TestMachine())
      : scope_(Prepared(config)) {
    MouseInit();
    input_ = Send(InputObjectProc, msg::kCreate, "action").As<InputState>();
    SetHandle("action", Handle{InputObjectProc, input_});
    options_ = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    SetHandle("config", Handle{OptionSetProc, options_});
  }
  ~DeviceRig() {
    Send(InputObjectProc, msg::kDestroy, input_);
    Send(OptionSetProc, msg::kDestroy, options_);
    ResetProgramState();
  }
  DeviceRig(const DeviceRig&) = delete;
  DeviceRig& operator=(const DeviceRig&) = delete;

  pc::Machine& machine() { return scope_.machine(); }
  OptionSet& options() { return *options_; }
  InputState& state() { return *input_; }
  Answer Input(Message message) { return Send(InputObjectProc, message, input_); }
  int64_t NowMs() { return machine().clock().now_us() / 1000; }
  int64_t NowUs() { return machine().clock().now_us(); }

  // A click the program has not seen yet: the mouse driver counts it until asked.
  void Click(int button = 0, int x = 100, int y = 100) {
    machine().mouse().HostMove(x, y);
    machine().mouse().HostButton(button, true);
    machine().mouse().HostButton(button, false);
  }
  void Midi(std::initializer_list<uint8_t> bytes) { Midi(std::vector<uint8_t>(bytes)); }
  void Midi(const std::vector<uint8_t>& bytes) {
    machine().midi_inputs().Deliver(bytes.data(), bytes.size());
  }
  // The events a device traced, in order, without the time: "90", "on 0 261.6", "off".
  std::vector<std::string> Traced(const std::string& device) {
    std::vector<std::string> events;
    const std::string tag = " " + device + " ";
    for (const std::string& line : machine().trace().lines()) {
      const size_t at = line.find(tag);
      if (at != std::string::npos) events.push_back(line.substr(at + tag.size()));
    }
    return events;
  }

 private:
  // Settings first: the machine's devices and the sound layer start from them.
  static const pc::MachineConfig& Prepared(const pc::MachineConfig& config) {
    ResetToProgramStart();
    return config;
  }

  pc::MachineScope scope_;
  InputState* input_ = nullptr;
  OptionSet* options_ = nullptr;
};

}  // namespace qlt::testing
