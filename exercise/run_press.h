// A mouse press during an exercise run that is not an answer: the panel's buttons, the volume
// and duration panel, the menus and option buttons. Both answer collectors hand such presses
// here.
#pragma once

#include <cstdint>

namespace qlt {

enum class RunPress : int16_t {
  Ignored,   // no object claimed it
  Handled,   // replay, volume, an option button: the answer goes on
  NewDrill,  // SKIP or ???: a new drill is under way, its answer starts at its first note
  EndRun,    // STOP, or a menu or the context options after the user confirmed
};

// `leaving` runs when the user confirmed leaving for the menu bar, before the menu opens (the
// identity collector takes its answer menu off the screen there: a menu may redraw what lies
// under it); may be null. The context options leave the answer menu to the end of the run.
RunPress HandleRunPress(void (*leaving)());

// The confirmation before a menu ends the run: 1 (or anything but -1) to go on, -1 to stay.
int16_t ConfirmEndOfRun();

}  // namespace qlt
