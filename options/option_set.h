// The option set: the one record that shapes every exercise (note range and root, scale degrees,
// included intervals, chords and scales, playback and interface settings, the current
// exercise). Held by the top-level object "config"; its 262-byte image is the user settings file.
#pragma once

#include "core/option_set_record.h"

namespace qlt {

inline constexpr int kSkillLevels = 6;

// "CREATE" (name): a record with the defaults (the Melody exercise's set-up procedure, as wired:
// options/exercise_setups.h); "DESTROY": frees it.
Answer OptionSetProc(Message message, Target target, const Args& args);

// Writes the Level 1 presets into the record (skillLevel untouched, currentInversion 0).
void ApplyDefaultOptions(OptionSet& options);
// Writes the presets of a level 1-6: level 1 is ApplyDefaultOptions; levels 2-6 also clear
// words 25-30. skillLevel is not touched; other levels are ignored.
void ApplyLevelPresets(OptionSet& options, int level);

}  // namespace qlt
