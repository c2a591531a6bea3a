// SelectSoundHardware: the rules in their order; the first that applies decides.
#include "sound/sound_select.h"

#include "core/clock.h"
#include "core/global_settings.h"
#include "core/option_set_record.h"
#include "sound/mpu_port.h"
#include "sound/sound_devices.h"

namespace qlt {
namespace {

constexpr int kSettle_units = 100;  // one second between the interface's commands

// Two resets, then UART mode: the answer to the UART-mode command.
int16_t ResetIntoUartMode() {
  MpuCommand(kMpuReset);
  SettleSteady(kSettle_units);
  MpuCommand(kMpuReset);
  SettleSteady(kSettle_units);
  return MpuCommand(kMpuUartMode);
}

}  // namespace

void SelectSoundHardware() {
  GlobalSettings& g = globalSettings;
  g.mpuActive = 1;
  g.fmCardActive = 0;
  g.sbActive = 0;
  const OptionSet* options = CurrentOptions();

  if (g.ignoreSoundHardware) {
    g.mpuActive = 0;  // the PC speaker only
    return;
  }
  if (g.forceMidiDetect) {
    // The interface is taken as there whatever it answers; its answers are dropped.
    ResetIntoUartMode();
    SettleSteady(kSettle_units);
    MpuDrain();
    return;
  }
  if (options != nullptr && options->useInternalSpeaker) {
    g.mpuActive = 0;
    return;
  }
  if (ProbeFmDriver() != 0) {
    g.fmCardActive = 1;
    g.mpuActive = 0;
    return;
  }
  if (g.mpuMode == 0) {
    const int16_t channel = options != nullptr ? options->midiChannel : 1;
    if (ProbeSoundBlasterFm(static_cast<int16_t>(channel - 1)) == 1) {
      g.sbActive = 1;
      g.mpuActive = 0;
    }
    return;  // without a synthesiser mpuActive stays 1, unprobed
  }
  if (ResetIntoUartMode() == -1) g.mpuActive = 0;
}

}  // namespace qlt
