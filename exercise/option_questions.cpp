// The option questions.
#include "exercise/option_questions.h"

#include <array>
#include <cstddef>
#include <optional>

#include "core/option_set_record.h"
#include "exercise/exercise_kinds.h"
#include "theory/families.h"
#include "toolkit/message_panels.h"

namespace qlt {

// Puts yes/no questions to the user and stores the replies as flags in the current option set.
// Each Ask function chooses the text, the flag array and the index, and AskAndSet does the asking
// and the writing. The result is 1 even when nothing was asked, so a caller learns the reply only
// from the flag.
const char* const kArpeggiationQuestion[] = {
    " Would you like to have the chord   ", " played sequentially like a melody? ",
    " NOTE: This option has no effect if ", " you are using your computer's      ",
    " internal speaker.                  ", nullptr};
const char* const kChordRootQuestion[] = {" Would you like to have the root    ",
                                          " tone of the chord randomly change  ",
                                          " position for each drill?           ", nullptr};
const char* const kScaleRootQuestion[] = {" Would you like to have the root    ",
                                          " tone of the scale randomly change  ",
                                          " position for each drill?           ", nullptr};
const char* const kMelodyRootQuestion[] = {" Would you like to have the first   ",
                                           " note of the melody randomly change ",
                                           " for each drill?                    ", nullptr};

namespace {

// Asks; yes is any answer but NO. A flag index outside the array (a kind without that flag)
// asks nothing.
template <size_t N>
int16_t AskAndSet(const char* const* lines, std::array<int16_t, N>& flags, int index) {
  // Tested before the question appears, so the user is not asked something whose reply has nowhere
  // to go.
  if (index < 0 || static_cast<size_t>(index) >= N) return 1;
  const int16_t answer = AskYesOrNo(lines);
  // Stores exactly 0 or 1: an answer of -1 gives 0, and any other value, 0 included, gives 1.
  flags[static_cast<size_t>(index)] = static_cast<int16_t>(answer != -1);
  return 1;
}

// Looked up afresh on each call, so the question follows the exercise kind selected at that
// moment. The result is empty for a kind that belongs to no family.
std::optional<Family> CurrentFamily() { return FamilyOf(CurrentExerciseKind()); }

}  // namespace

int16_t AskArpeggiation() {
  OptionSet* options = CurrentOptions();
  const std::optional<Family> family = CurrentFamily();
  // Both tests must come before the next line, which dereferences the options and the family.
  if (options == nullptr || !family) return 1;
  return AskAndSet(kArpeggiationQuestion, options->arpeggiate, InfoOf(*family).arpeggiateFlag);
}

int16_t AskChordMovingRoot() {
  OptionSet* options = CurrentOptions();
  const std::optional<Family> family = CurrentFamily();
  if (options == nullptr || !family) return 1;
  return AskAndSet(kChordRootQuestion, options->movingRoot, InfoOf(*family).movingRootFlag);
}

int16_t AskScaleMovingRoot() {
  OptionSet* options = CurrentOptions();
  if (options == nullptr) return 1;
  // The family is fixed here, so this sets the scales' flag whatever the current kind is.
  return AskAndSet(kScaleRootQuestion, options->movingRoot, InfoOf(Family::Scales).movingRootFlag);
}

int16_t AskMelodyMovingRoot() {
  OptionSet* options = CurrentOptions();
  if (options == nullptr) return 1;
  // Melodies use a constant index instead of a family's. Chords, scales and melodies all write to
  // the one movingRoot array, so only the index keeps their flags apart.
  return AskAndSet(kMelodyRootQuestion, options->movingRoot, kMelodyMovingRootFlag);
}

}  // namespace qlt
