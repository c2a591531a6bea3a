// What the pop-up selectors share: the gap between their parts, and the wait for the next press
// between two rounds of a selector's modal loop.
#pragma once

#include <cstdint>

namespace qlt {

// 1 on the screens whose largest y is below 200 (the two-colour screen, where the scale dialog
// only just fits), else 2.
int16_t SelectorGap();

// Consumes the event held by the input object ("action") and waits for the next mouse press,
// which stays held. Keys and MIDI notes met on the way are consumed: a key leaves the pointer
// position as it was, so taking it as a press would repeat the previous click.
void WaitForNextPress();

}  // namespace qlt
