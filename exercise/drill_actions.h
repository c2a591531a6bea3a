// The actions of the exercise panel's replay, SKIP and ??? buttons during a run: the drill
// sounded again, a new drill in its place, the answer shown.
#pragma once

#include <cstdint>

namespace qlt {

// Sounds the drill again; answers the player's answer.
int16_t ReplayDrill();
// A new drill in place of the current one, shown plain and played: 0 when there is no drill
// (count 0), else 1.
int16_t NextDrill();
// Shows and sounds the right answer (the menu row highlighted, or the notes on the instrument),
// again as long as the user asks, then moves to a new drill. Answers 1.
int16_t ShowAnswer();

}  // namespace qlt
