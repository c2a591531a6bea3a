// Fuzz target (libFuzzer): any bytes as a user settings file "USER%d.CFG". Laying them over an
// option set takes no reference from the file, and the exercise it names is one of the sixteen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "app/wiring.h"
#include "options/exercise_setups.h"
#include "options/option_set.h"
#include "records/option_file.h"

// The exercise a file names is looked up among the program's set-up procedures.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qlt::InstallWiring();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qlt::OptionSet options;
  options.name = "config";
  qlt::ApplyDefaultOptions(options);
  qlt::LayOptionFileOver(options, std::span<const uint8_t>(data, size));
  if (options.exerciseNumber < 0 || options.exerciseNumber >= qlt::kExerciseKinds) std::abort();
  if (options.itemLabels != nullptr || options.identityAnswer != nullptr) std::abort();
  if (options.name == nullptr) std::abort();
  // What would be saved again holds no memory reference either.
  const qlt::OptionImage image = qlt::OptionFileImage(options, options.exerciseNumber);
  for (size_t offset : {0u, 112u, 236u, 256u}) {
    if (image[offset] != 0 || image[offset + 1] != 0 || image[offset + 2] != 0) std::abort();
  }
  return 0;
}
