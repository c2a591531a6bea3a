// The program's wiring: what it installs in the record of upward actions (core/wiring.h).
#pragma once

namespace qlt {

// Fills every slot of the record with the program's own actions.
void InstallWiring();

}  // namespace qlt
