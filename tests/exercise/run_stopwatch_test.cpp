// The response stopwatch on the virtual clock: paused time left out, a reading adds only the
// time since the last one, and five minutes or more read as 30000.
#include <gtest/gtest.h>

#include "core/clock.h"
#include "exercise/response_stopwatch.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

TEST(ResponseStopwatch, LeavesPausedTimeOutAndStopsAtFiveMinutes) {
  testing::ToolkitScreen screen;  // the test machine's virtual clock
  ResponseStopwatch watch;
  watch.Reset();
  WaitSteady(50);
  watch.Pause();
  WaitSteady(200);  // a note being answered and sounded
  watch.Resume();
  WaitSteady(30);
  const int16_t first = watch.Read();
  EXPECT_GE(first, 80);
  EXPECT_LE(first, 88);  // each reading of the clock waits for a new hundredth
  WaitSteady(20);
  EXPECT_NEAR(watch.Read(), first + 20, 2);

  watch.Reset();
  WaitSteady(30100);
  EXPECT_EQ(watch.Read(), 30000);
}

}  // namespace
}  // namespace qlt
