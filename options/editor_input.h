// The editors' wait for input: the next left mouse press; right presses, keys and MIDI notes
// are dropped, so an editor never acts on a stale position.
#pragma once

namespace qlt {

// Waits through the input object until a left press is held. `handled`: a part acted on the
// held event and consumed it, so an event still held came meanwhile (a click that cut a note
// short) and is kept; otherwise the held event reached nothing and is dropped first.
void NextLeftPress(bool handled);

// True when the held event is a left press (the editors act on nothing else).
bool HeldLeftPress();

}  // namespace qlt
