// Choosing the sound hardware: which device the notes go to (resident FM driver, Sound Blaster FM,
// MIDI interface or the PC speaker), at start and after the Use Internal Speaker option changes.
#pragma once

namespace qlt {

// Sets mpuActive, fmCardActive and sbActive by the first rule that applies, probing only the
// hardware that rule needs.
void SelectSoundHardware();

}  // namespace qlt
