// The held-button repeat of the arrow buttons of the note pickers and the value editors: a click
// steps once; a button held on steps again after 0.3 s and then every 0.1 s until released.
#pragma once

#include <cstdint>

namespace qlt {

inline constexpr int16_t kFirstRepeat_cs = 30;
inline constexpr int16_t kLaterRepeat_cs = 10;

// Waits while a mouse button is held, for at most `limit_cs` hundredths of machine time: true
// when it is still held then (step again), false as soon as it is released. Time is read from
// the clock, so the pause is the same on the real and on the virtual clock.
bool StillHeldAfter(int16_t limit_cs);

// Runs `step` once, then again for as long as a mouse button stays held, with the pauses above.
// The button state is read after each step, so a release ends the repeat at once and no steps
// are left over.
template <class Step>
void RepeatWhileHeld(Step step) {
  for (int16_t limit_cs = kFirstRepeat_cs;; limit_cs = kLaterRepeat_cs) {
    step();
    if (!StillHeldAfter(limit_cs)) return;
  }
}

}  // namespace qlt
