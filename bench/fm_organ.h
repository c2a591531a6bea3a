// For the audio benchmarks: the FM card found and set up with a sustained organ on every
// program, so that the voices sound for the whole measurement.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/fm_kit.h"

inline void PrepareFmOrgan() {
  const uint8_t organ[11] = {0x21, 0x21, 0x14, 0x00, 0xF1, 0xF1, 0x5F, 0x5F, 0x00, 0x00, 0x04};
  uint8_t bank[256] = {};
  for (int p = 0; p < 16; ++p) std::copy(organ, organ + 11, bank + 16 * p);
  uint16_t port = 0;
  fmkit::DetectScan(port);
  fmkit::Initialise();
  fmkit::SetInstrumentBank(bank);
}
