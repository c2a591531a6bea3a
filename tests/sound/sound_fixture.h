// The machine the sound tests run on: the device rig with the MPU-401 in UART mode.
#pragma once

#include <gtest/gtest.h>

#include "sound/mpu_port.h"
#include "tests/sound/device_rig.h"
#include "toolkit/mouse.h"

namespace qlt::testing {

class SoundRig : public DeviceRig {
 public:
  explicit SoundRig(const pc::MachineConfig& config = pc::MachineConfig::TestMachine())
      : DeviceRig(config) {
    EXPECT_EQ(MpuCommand(kMpuUartMode), kMpuAcknowledge);
    EXPECT_EQ(mousePresent, 1);
  }
};

class SoundFixture : public ::testing::Test, public SoundRig {};

}  // namespace qlt::testing
