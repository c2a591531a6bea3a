// Refusing a run whose drills cannot be made.
#include "exercise/check_drill_options.h"

#include <cstddef>
#include <optional>

#include "core/option_set_record.h"
#include "exercise/exercise_kinds.h"
#include "theory/families.h"
#include "toolkit/message_panels.h"

namespace qlt {
namespace {

const char* const kNoTriadInversion[] = {" Sorry, there are no valid triad ",
                                         " inversions.  Please modify the  ",
                                         " list of included inversions ",
                                         " before proceeding with this ",
                                         " exercise. ",
                                         " ",
                                         nullptr};

// The option menus never let a list become empty; a damaged settings file can.
const char* const kEmptyList[] = {" Sorry, there must be at     ", " least one active selection. ",
                                  " Please modify the list of   ", " included items before       ",
                                  " proceeding with this        ", " exercise.                   ",
                                  "                             ", nullptr};

// Looks at the first flags only, as many as the family has inversions; later flags are ignored,
// and a limit of 0 gives false.
bool AnyOf(const OptionSet& options, int16_t below) {
  for (int16_t k = 0; k < below; ++k) {
    if (options.inversions[static_cast<size_t>(k)] != 0) return true;
  }
  return false;
}

}  // namespace

int16_t CheckDrillOptions() {
  const OptionSet* options = CurrentOptions();
  const std::optional<Family> family = FamilyOf(CurrentExerciseKind());
  // A kind without a family has no rows or inversions to check, so it may run.
  if (options == nullptr || !family) return 1;
  // Tested before the rows because it has its own message: a triad set with neither inversions nor
  // rows shows this one alone.
  if (*family == Family::Triads && !AnyOf(*options, InfoOf(Family::Triads).inversions)) {
    ShowMessage(kNoTriadInversion);
    return 0;
  }
  // Applies to every family, triads included once their inversions have passed.
  const bool noRows = CountIncluded(IncludedFlags(*options, *family)) == 0;
  // The family test comes first, so the inversion flags cannot stop a ninth or scale exercise, for
  // instance.
  const bool noSeventhInversion =
      *family == Family::Sevenths && !AnyOf(*options, InfoOf(Family::Sevenths).inversions);
  // Both faults share one message, so a seventh exercise failing on both counts shows a single
  // panel.
  if (noRows || noSeventhInversion) {
    ShowMessage(kEmptyList);
    return 0;
  }
  return 1;
}

}  // namespace qlt
