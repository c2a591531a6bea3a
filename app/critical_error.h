// The DOS critical-error handler: a disk error asks the user whether to retry; any other
// device's error fails the call at once.
#pragma once

#include "platform/dos.h"

namespace qlt {

// Disk: the YES/NO panel "   DISK ERROR.  Retry?   " in the middle of the screen; YES retries,
// NO ignores the error. Other devices (the printer): Fail, with no message. Without the input
// object (before start-up created it) nobody can be asked, and the call fails.
dos::CriticalAnswer CriticalErrorHandler(dos::CriticalDevice device, int error_code);

// Registers CriticalErrorHandler with DOS for the rest of the run (start-up step 6).
void InstallCriticalErrorHandler();

}  // namespace qlt
