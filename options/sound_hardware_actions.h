// The sound hardware operations of the program shell that the Use Internal Speaker question
// needs: silencing every device and choosing the sound hardware again. The shell lies above the
// options and installs them at start.
#pragma once

namespace qlt {

using SoundHardwareAction = void (*)();

void InstallSoundHardwareActions(SoundHardwareAction soundOff, SoundHardwareAction select);
// Each does nothing while none is installed.
void SilenceSoundHardware();
void ReselectSoundHardware();

}  // namespace qlt
