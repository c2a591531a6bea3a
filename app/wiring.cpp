// The program's actions in the wiring record.
#include "app/wiring.h"

#include "core/wiring.h"
#include "exercise/exercise_kinds.h"
#include "sound/sound_off.h"

namespace qlt {

void InstallWiring() {
  Wiring& wiring = InstalledWiring();
  wiring.soundOff = SoundOff;
  wiring.exerciseSetups = ExerciseSetups;
}

}  // namespace qlt
