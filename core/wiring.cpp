// The wiring record and its check.
#include "core/wiring.h"

#include <string>

namespace qlt {

Wiring& InstalledWiring() {
  // Built on the first call, with every slot empty.
  static Wiring wiring;
  return wiring;
}

void ClearWiring() { InstalledWiring() = Wiring{}; }

void CheckWiring() {
  const Wiring& wiring = InstalledWiring();
  Wired(wiring.soundOff, "soundOff");
  for (size_t kind = 0; kind < wiring.exerciseSetups.size(); ++kind) {
    // The index goes into the name, so an empty kind 3 is reported as exerciseSetups[3].
    Wired(wiring.exerciseSetups[kind], ("exerciseSetups[" + std::to_string(kind) + "]").c_str());
  }
}

}  // namespace qlt
