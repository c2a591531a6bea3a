// The check before an exercise run starts: a triad exercise needs one of the root, first and
// second inversions; a family exercise needs at least one included row (and a seventh exercise
// one included inversion). Otherwise an OK panel says why and the run does not start.
#pragma once

#include <cstdint>

namespace qlt {

// 1 when the current kind can run; 0 after the message.
int16_t CheckDrillOptions();

}  // namespace qlt
