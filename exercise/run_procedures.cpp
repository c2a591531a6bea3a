// The slots of the exercise run's procedures.
#include "exercise/run_procedures.h"

#include <array>
#include <cstddef>

namespace qlt {
namespace {
// Keeps one menu procedure per family in a table indexed by the family's value, which must be
// below kFamilyCount; entries start null. The two collector actions have fixed names and receive
// their procedures later.
std::array<IdentityAnswerProc, kFamilyCount> answerMenus{};
}

DrillCollectAction playedAnswerCollector{"played answer", nullptr};
DrillCollectAction menuAnswerCollector{"menu answer", nullptr};

void InstallPlayedAnswerCollector(DrillCollectProc proc) { playedAnswerCollector.proc = proc; }
void InstallMenuAnswerCollector(DrillCollectProc proc) { menuAnswerCollector.proc = proc; }

void InstallAnswerMenu(Family family, IdentityAnswerProc proc) {
  answerMenus[static_cast<size_t>(family)] = proc;
}

IdentityAnswerProc AnswerMenuOf(Family family) {
  return answerMenus[static_cast<size_t>(family)];
}

}  // namespace qlt
