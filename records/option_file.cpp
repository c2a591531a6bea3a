// Loading and saving the user settings file.
#include "records/option_file.h"

#include <algorithm>
#include <vector>

#include "options/exercise_setups.h"
#include "records/run_facts.h"
#include "records/user_names.h"
#include "records/whole_file.h"

namespace qlt {
namespace {

// Moves the settings between an OptionSet and the byte image kept in a user's file, and decides
// whether that file may be replaced. Loading and saving share UnreadFileUser: a file that is there
// but cannot be read marks its user, and SaveOptions then refuses that user until a later load
// gets past the read or finds no file, or ResetOptionFileState clears the mark.
constexpr size_t kExerciseNumberWord = 117;

// Both ends are included and count 16-bit words: 56 to 57 clears bytes 112 to 115.
void ZeroWords(OptionImage& image, size_t first, size_t last) {
  std::fill(image.begin() + first * 2, image.begin() + (last + 1) * 2, uint8_t(0));
}

// The user whose settings file was there at start but could not be read; 0 for none.
int16_t& UnreadFileUser() {
  static int16_t user = 0;
  return user;
}

}  // namespace

std::string OptionFileName(int16_t user) { return "USER" + std::to_string(user) + ".CFG"; }

void LayOptionFileOver(OptionSet& options, std::span<const uint8_t> file) {
  // The image starts from the options in force, so a short file replaces only what it covers: 100
  // bytes change words 0 to 49 and the rest keep their values.
  OptionImage image = WriteOptionImage(options, ImageUse::File);
  std::copy_n(file.begin(), std::min(file.size(), image.size()), image.begin());
  ReadOptionImage(options, image);
  int16_t number = ImageWord(image, kExerciseNumberWord);
  // Checked before the setup is looked up, so a damaged number falls back to the melody exercise.
  if (number < 0 || number >= kExerciseKinds) number = kMelodyExercise;
  options.exerciseNumber = number;
  options.exerciseSetup = ExerciseSetupFor(number);
}

OptionImage OptionFileImage(const OptionSet& options, int16_t exercise) {
  OptionImage image = WriteOptionImage(options, ImageUse::File);
  ZeroWords(image, 43, 43);
  ZeroWords(image, 56, 57);
  ZeroWords(image, 120, 130);
  // Low byte first: 0x0102 is stored as 02 in byte 234 and 01 in byte 235.
  image[kExerciseNumberWord * 2] = static_cast<uint8_t>(exercise & 0xFF);
  image[kExerciseNumberWord * 2 + 1] = static_cast<uint8_t>((exercise >> 8) & 0xFF);
  return image;
}

int16_t LoadOptions(int16_t user) {
  OptionSet* options = CurrentOptions();
  if (options == nullptr || !UserOnDisk(user)) return 0;
  const std::string name = OptionFileName(user);
  std::vector<uint8_t> file;
  if (!ReadFileStart(name.c_str(), kOptionImageBytes, file)) {
    // A missing file leaves no mark, so a user without one can still have it created by the first
    // save.
    UnreadFileUser() = FileIsThere(name.c_str()) ? user : 0;
    return 0;
  }
  UnreadFileUser() = 0;
  LayOptionFileOver(*options, file);
  return 1;
}

SaveResult SaveOptions(int16_t user) {
  OptionSet* options = CurrentOptions();
  if (options == nullptr) return SaveResult::Failed;
  // A user not on the disk: the file is another user's. A file that could not be read stays.
  if (!UserOnDisk(user) || user == UnreadFileUser()) return SaveResult::CannotCreate;
  options->exerciseNumber = CurrentExerciseNumber();
  const OptionImage image = OptionFileImage(*options, options->exerciseNumber);
  switch (ReplaceFile(OptionFileName(user).c_str(), image)) {
    case WriteResult::Written: return SaveResult::Saved;
    case WriteResult::CannotCreate: return SaveResult::CannotCreate;
    default: return SaveResult::Failed;
  }
}

void ResetOptionFileState() { UnreadFileUser() = 0; }

}  // namespace qlt
