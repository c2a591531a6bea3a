// The editors' wait for input: the next left mouse press; right presses, keys and MIDI notes
// are dropped, so an editor never acts on a stale position.
#pragma once

namespace qlt {

// Consumes the held event, then waits through the input object until a left press is held.
void NextLeftPress();

// True when the held event is a left press (the editors act on nothing else).
bool HeldLeftPress();

}  // namespace qlt
