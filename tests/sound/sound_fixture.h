// The machine the sound tests run on: a fresh test PC with the MPU-401 in UART mode, the mouse
// driver reset, the settings and sound state at their load-time values, and the input object
// registered as "action".
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/global_settings.h"
#include "platform/machine.h"
#include "sound/input_object.h"
#include "sound/midi_input.h"
#include "sound/mpu_port.h"
#include "toolkit/handles.h"
#include "toolkit/mouse.h"

namespace qlt::testing {

class SoundRig {
 public:
  explicit SoundRig(const pc::MachineConfig& config = pc::MachineConfig::TestMachine())
      : scope_(Prepared(config)) {
    ClearHandles();
    EXPECT_EQ(MpuCommand(kMpuUartMode), kMpuAcknowledge);
    EXPECT_EQ(MouseInit(), 1);
    state_ = Send(InputObjectProc, "CREATE", "action").As<InputState>();
    SetHandle("action", Handle{InputObjectProc, state_});
  }
  ~SoundRig() {
    Send(InputObjectProc, "DESTROY", state_);
    ClearHandles();
    mousePresent = 0;
  }
  SoundRig(const SoundRig&) = delete;
  SoundRig& operator=(const SoundRig&) = delete;

  pc::Machine& machine() { return scope_.machine(); }
  InputState& state() { return *state_; }
  Answer Input(const char* message) { return Send(InputObjectProc, message, state_); }
  int64_t NowUs() { return machine().clock().now_us(); }

  void Midi(std::initializer_list<uint8_t> bytes) { Midi(std::vector<uint8_t>(bytes)); }
  void Midi(const std::vector<uint8_t>& bytes) {
    machine().midi_inputs().Deliver(bytes.data(), bytes.size());
  }
  void Click(int button, int x, int y) {
    machine().mouse().HostMove(x, y);
    machine().mouse().HostButton(button, true);
    machine().mouse().HostButton(button, false);
  }
  // What the trace holds for a device, in order: the bytes written as MIDI ("mpu", "dsp"), the
  // tones ("speaker").
  std::vector<std::string> Traced(const std::string& device) {
    std::vector<std::string> bytes;
    const std::string tag = " " + device + " ";
    for (const std::string& line : machine().trace().lines()) {
      const size_t at = line.find(tag);
      if (at != std::string::npos) bytes.push_back(line.substr(at + tag.size()));
    }
    return bytes;
  }

 private:
  // Settings first: the rig's own port operations already read them.
  static const pc::MachineConfig& Prepared(const pc::MachineConfig& config) {
    ResetGlobalSettings();
    ResetSoundState();
    return config;
  }

  pc::MachineScope scope_;
  InputState* state_ = nullptr;
};

class SoundFixture : public ::testing::Test, public SoundRig {};

}  // namespace qlt::testing
