// Changing the on-screen instrument, as the options menu does: the choice is stored in the
// option set, the instrument replaced, its area cleared and the new one drawn.
#pragma once

#include <cstdint>

namespace qlt {

// kind: InstrumentKind (0 guitar, 1 piano). The kind the option set already holds changes
// nothing.
void SwitchInstrument(int16_t kind);

// The background's "clear inst": the instrument area filled with the dots pattern in the fill
// colour, the pointer hidden meanwhile.
void ClearInstrumentArea(int x, int y, int w, int h, int colour);

}  // namespace qlt
