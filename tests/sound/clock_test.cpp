// The clock and the waits: time of day in hundredths, waits across midnight, a wait cut short by
// a click, and the loop calibration.
#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/global_settings.h"
#include "tests/sound/sound_fixture.h"
#include "tests/support/qlt_run.h"

namespace qlt {
namespace {

using testing::SoundFixture;
using testing::SoundRig;

constexpr int64_t kUsPerUnit = 10000;

pc::MachineConfig StartingAt(int64_t time_cs) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.start_time_cs = time_cs;
  return config;
}

TEST(Clock, NowIsTheTimeOfDayInHundredths) {
  SoundRig rig(StartingAt(((13 * 60 + 14) * 60 + 15) * 100 + 16));
  EXPECT_EQ(ClockNow(), 13 * 360000 + 14 * 6000 + 15 * 100 + 16);
}

TEST(Clock, WaitsLastTheRequestedTimeAlsoAcrossMidnight) {
  struct WaitCase {
    const char* name;
    int64_t start_cs;
    int units;
  };
  const WaitCase cases[] = {
      {"midday", 12 * 360000, 100},
      {"half a second before midnight", 8639950, 100},
      {"last hundredth of the day", 8639999, 5},
      {"no time at all", 12 * 360000, 0},
  };
  for (const WaitCase& c : cases) {
    for (const bool steady : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (steady ? ", steady" : ", or input"));
      SoundRig rig(StartingAt(c.start_cs));
      globalSettings.inputSettleDelay = 0;
      const int64_t start_us = rig.NowUs();
      if (steady) {
        WaitSteady(c.units);
      } else {
        EXPECT_EQ(WaitOrInput(c.units), 0);
      }
      const int64_t waited_us = rig.NowUs() - start_us;
      EXPECT_GE(waited_us, c.units * kUsPerUnit);
      // Crossing midnight counts one hundredth less than a full day: the wait is one longer.
      EXPECT_LE(waited_us, (c.units + 2) * kUsPerUnit);
    }
  }
}

TEST_F(SoundFixture, WaitOrInputAnswersAHeldEventAtOnce) {
  Click(0, 30, 40);
  const int64_t start_us = NowUs();
  EXPECT_EQ(WaitOrInput(500), 1);
  EXPECT_LT(NowUs() - start_us, 10 * kUsPerUnit);  // the poll and one settle pause
  EXPECT_EQ(state().pending, 0);
  EXPECT_EQ(state().x, 30);
  EXPECT_EQ(state().y, 40);
}

TEST(Clock, WaitOrInputIsCutShortByAClickDuringTheWait) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.script_path =
      testing::WriteTempFile("click.script", "wait 300\nclick 120 80\nwait 100000\n");
  SoundRig rig(config);
  const int64_t start_us = rig.NowUs();
  EXPECT_EQ(WaitOrInput(500), 1);
  const int64_t waited_us = rig.NowUs() - start_us;
  EXPECT_GE(waited_us, 300000);
  EXPECT_LT(waited_us, 400000);
  EXPECT_EQ(rig.state().kind, kMousePress);
  EXPECT_EQ(rig.state().x, 120);
  EXPECT_EQ(rig.state().y, 80);
}

TEST_F(SoundFixture, CalibrationScalesAndLimitsTheLoopCount) {
  // The virtual clock sees the 100000 loops take one hundredth: 10 ms.
  struct CalibrationCase {
    int16_t factor;
    int16_t loops;
  };
  const CalibrationCase cases[] = {{1, 10000}, {2, 20000}, {0, 0}, {4, 30000}, {-1, 0}};
  for (const CalibrationCase& c : cases) {
    EXPECT_EQ(CalibrateLoopsPerMs(c.factor), c.loops) << "factor " << c.factor;
  }
}

}  // namespace
}  // namespace qlt
