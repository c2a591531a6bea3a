// Reaching the option set of the top-level "config" object.
#include "core/option_set_record.h"

#include "core/handles.h"

namespace qlt {

OptionSet* CurrentOptions() { return Lookup<OptionSet>("config"); }

void SetUpCurrentExercise() {
  const OptionSet* options = CurrentOptions();
  if (options != nullptr && options->exerciseSetup != nullptr) options->exerciseSetup();
}

}  // namespace qlt
