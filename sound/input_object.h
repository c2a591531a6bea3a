// The input object ("action"): merges keys, mouse button presses and MIDI notes into one held
// event that every other object reads.
#pragma once

#include "core/input_state.h"

namespace qlt {

// "CREATE", "ACT", "ACT MIDI", "ACTIVE?", "RESET", "BUTTON DOWN", "DESTROY".
Answer InputObjectProc(Message message, Target target, const Args& args);

}  // namespace qlt
