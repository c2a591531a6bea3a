// The user settings file "USER%d.CFG": the 262-byte image of the user's option set, read at
// start and written at quit when the options changed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/option_set_record.h"
#include "options/option_image.h"

namespace qlt {

// "USER2.CFG" for user 2.
std::string OptionFileName(int16_t user);

// Lays a file's bytes over the option set: at most 262 of them replace the start of its image
// (a short file leaves the rest as it was). The reference fields are never taken from a file;
// the exercise's set-up procedure is chosen anew from exerciseNumber, Melody for a number
// outside 0-15.
void LayOptionFileOver(OptionSet& options, std::span<const uint8_t> file);

// The file image of the option set as saved: the run-time words (currentInversion, itemLabels,
// words 120-130) zero, exerciseNumber the current exercise, no memory references.
OptionImage OptionFileImage(const OptionSet& options, int16_t exercise);

// Reads the user's file into "config": 1, or 0 without a file or for a user not on the disk
// (UserOnDisk of user_names.h; the defaults stay). A file that is there but could not be read is
// remembered: the save does not replace it.
int16_t LoadOptions(int16_t user);

enum class SaveResult { Saved, CannotCreate, Failed };
// Writes "config" to the user's file whole (an old file stays when the disk fails); a user not
// on the disk, or the file LoadOptions could not read, is CannotCreate, nothing written.
SaveResult SaveOptions(int16_t user);

// Forgets the file LoadOptions could not read (the records' reset).
void ResetOptionFileState();

}  // namespace qlt
