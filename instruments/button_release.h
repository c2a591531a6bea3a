// Waiting for the mouse button's release while a key or string position is held down: through
// the input object, or straight from the mouse driver.
#pragma once

namespace qlt {

// Until no mouse button is held: the input object's "BUTTON DOWN" (the mouse driver's button
// state when there is no input object).
void WaitForButtonRelease();
// The same, always asking the mouse driver.
void WaitForMouseRelease();

}  // namespace qlt
