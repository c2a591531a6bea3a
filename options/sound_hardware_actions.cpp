// The installed sound hardware operations.
#include "options/sound_hardware_actions.h"

namespace qlt {
namespace {

// Keeps two callbacks in one shared record and calls each only when it is not null.
struct Installed {
  SoundHardwareAction soundOff = nullptr;
  SoundHardwareAction select = nullptr;
};

Installed& Actions() {
  static Installed actions;
  return actions;
}

}  // namespace

void InstallSoundHardwareActions(SoundHardwareAction soundOff, SoundHardwareAction select) {
  // Both are replaced together: passing nullptr for one drops the callback installed before.
  Actions() = Installed{soundOff, select};
}

void SilenceSoundHardware() {
  if (Actions().soundOff != nullptr) Actions().soundOff();
}

void ReselectSoundHardware() {
  if (Actions().select != nullptr) Actions().select();
}

}  // namespace qlt
