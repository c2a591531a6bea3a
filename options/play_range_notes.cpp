// The range editor's play button.
#include "options/play_range_notes.h"

#include "core/option_set_record.h"
#include "sound/notes.h"

namespace qlt {

// Plays the notes stored in the option set, lowest first; without an option set it plays nothing
// and still answers 1.
int16_t PlayRangeNotes() {
  const OptionSet* options = CurrentOptions();
  if (options == nullptr) return 1;
  for (const int16_t note : {options->lowNote, options->rootNote, options->highNote}) {
    PlayNote(note, NoteDuration(*options), 0);
  }
  return 1;
}

}  // namespace qlt
