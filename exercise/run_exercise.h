// The exercise run behind START: the countdown, then drill after drill (play, collect, judge,
// feedback), a wrong answer keeping the drill and a right one moving on, until STOP, Esc, a
// confirmed menu, or the end-of-run step says the run is complete.
#pragma once

#include <cstdint>

namespace qlt {

// 0 when the run did not start (no drill, or options that give none), else 1 when it ended.
int16_t RunExercise();

// 1 when the OK and OOPS messages are shown: not with option X, not in the identity exercises.
int16_t FeedbackAllowed();

}  // namespace qlt
