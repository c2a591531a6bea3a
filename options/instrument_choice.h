// The Instrument menu's choices: the on-screen instrument is switched at once, and nothing at
// all happens when the chosen one is already shown.
#pragma once

#include <cstdint>

namespace qlt {

int16_t ChooseGuitar();  // instrument 0
int16_t ChoosePiano();   // instrument 1
// The choice of either: answers 1.
int16_t ChooseInstrument(int16_t kind);

}  // namespace qlt
