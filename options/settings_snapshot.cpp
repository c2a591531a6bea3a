// The "orig config" snapshot and the change test at quit.
#include "options/settings_snapshot.h"

#include <optional>

namespace qlt {
namespace {

std::optional<OptionImage>& Snapshot() {
  static std::optional<OptionImage> snapshot;
  return snapshot;
}

void ZeroWords(OptionImage& image, size_t first, size_t last) {
  for (size_t i = first * 2; i < (last + 1) * 2; ++i) image[i] = 0;
}

// The run-time words of the record itself, cleared before the test at quit: the file the save
// then writes holds 0 in them.
void ClearRunTimeWords(OptionSet& options) {
  options.currentInversion = 0;
  options.itemLabels = nullptr;
  options.reserved120.fill(0);
  options.identityAnswer = nullptr;
  options.reserved130 = 0;
}

}  // namespace

OptionImage ComparableImage(const OptionSet& options) {
  OptionImage image = WriteOptionImage(options, ImageUse::Snapshot);
  ZeroWords(image, 43, 43);
  ZeroWords(image, 56, 57);
  ZeroWords(image, 120, 130);
  return image;
}

void TakeSettingsSnapshot() {
  const OptionSet* options = CurrentOptions();
  if (options == nullptr) return;
  Snapshot() = ComparableImage(*options);
}

bool OptionsChangedSinceSnapshot() {
  const OptionSet* options = CurrentOptions();
  if (options == nullptr || !Snapshot()) return false;
  return ComparableImage(*options) != *Snapshot();
}

void ClearSettingsSnapshot() { Snapshot().reset(); }

bool RunSettingsChangeTest() {
  if (OptionSet* options = CurrentOptions()) ClearRunTimeWords(*options);
  return OptionsChangedSinceSnapshot();
}

}  // namespace qlt
