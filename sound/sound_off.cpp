// SoundOff: the MPU-401 reset, or the FM kit's reset.
#include "sound/sound_off.h"

#include "core/global_settings.h"
#include "sound/mpu_port.h"
#include "sound/sound_devices.h"

namespace qlt {

void SoundOff() {
  const int16_t kept = globalSettings.portWaitCount;
  if (globalSettings.mpuActive) {
    MpuCommand(kMpuReset);
  } else if (globalSettings.sbActive) {
    FmReset();
  }
  globalSettings.portWaitCount = kept;
}

}  // namespace qlt
