// Choosing and opening the display: the detected card maps to a driver, mode and display kind;
// a display forced on the command line replaces it.
#pragma once

#include "app/command_line.h"

namespace qlt {

// Detection alone: false (after printing "No graphics driver detected.\n") when there is none.
bool GraphicsDetected();
// Opens the display and sets displayKind; false (after the message) when the detected display
// is unsupported and none was forced.
bool OpenDisplay(ForcedDisplay forced);

}  // namespace qlt
