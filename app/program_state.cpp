// The one reset of the program's process-wide state; each layer's own reset is called here, top
// layer last.
#include "app/program_state.h"

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/wiring.h"
#include "exercise/drill_state.h"
#include "exercise/run_exercise.h"
#include "options/settings_snapshot.h"
#include "platform/fm_kit.h"
#include "records/records_state.h"
#include "sound/midi_input.h"
#include "toolkit/mouse.h"

namespace qlt {

void ResetProgramState() {
  fmkit::ResetKitState();
  ResetGlobalSettings();
  ClearHandles();
  mousePresent = 0;
  ResetSoundState();
  ResetDrillState();
  ClearSettingsSnapshot();
  ResetRecordsState();
  ClearWiring();
  ReplaceEndOfRunStep(nullptr);
}

}  // namespace qlt
