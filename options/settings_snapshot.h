// The settings change test: a snapshot image of the option set ("orig config") taken once at
// start, compared at quit with the option set as it is then; the program hands the result to
// the settings files' save (records/user_session.h).
#pragma once

#include "options/option_image.h"

namespace qlt {

// The words the change test ignores: currentInversion (word 43), itemLabels (56-57) and words
// 120-130 (the reserved words and identityAnswer) are zero in both images before comparing.
OptionImage ComparableImage(const OptionSet& options);

// Takes the snapshot of the "config" option set (a snapshot image, so the current exercise is
// part of it).
void TakeSettingsSnapshot();
// True when "config" differs from the snapshot in any compared byte; false without a snapshot.
bool OptionsChangedSinceSnapshot();
// Forgets the snapshot (a new run takes its own).
void ClearSettingsSnapshot();

// The change test at quit: clears the run-time words in "config" too (so a file written after it
// holds 0 there), then answers whether the options changed since the snapshot.
bool RunSettingsChangeTest();

}  // namespace qlt
