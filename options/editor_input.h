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

// Consumes the held press before the parts act on it (they find it by its position), so that an
// event held afterwards came while they acted: a part that leaves its press held (a click on a
// staff, or on the volume panel beside its sliders) is not given it again.
void TakeHeldPress();

}  // namespace qlt
