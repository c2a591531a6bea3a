// The transient message: a framed text box flashed for half a second after an answer ("  OK  ",
// " OOPS! "), centred on the pointer. FlashTransientMessage is declared in message_panels.h.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

struct Placement {
  int16_t x = 0;
  int16_t y = 0;
};

// Where a w x h message centred on the pointer (px, py) goes: two pixels from the left edge when
// the pointer is nearer than half a width to it, flush with the right or bottom edge when it
// would come within two pixels of them, and two pixels from the top when it would pass it.
Placement PlaceTransientMessage(int px, int py, int w, int h);

// The message box "transmessage" placed for the pointer (px, py) and coloured for the display
// kind and the good flag; the caller shows and destroys it (a TextBox).
Object* CreateTransientBox(const char* const* lines, int16_t good, int px, int py);

}  // namespace qlt
