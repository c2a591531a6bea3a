// The procedures the exercise run provides and installs here: the two answer collectors the
// kinds put in the drill sequences ("played answer" for kinds 0-8, "menu answer" for 9-15) and
// each family's answer-menu procedure, which the identity kinds' set-up records in the option set.
// Until a collector is installed "collect" answers 0; until a menu is, identityAnswer stays null.
#pragma once

#include "core/note_sequence.h"
#include "core/option_set_record.h"
#include "theory/families.h"

namespace qlt {

extern DrillCollectAction playedAnswerCollector;  // "played answer"
extern DrillCollectAction menuAnswerCollector;    // "menu answer"

void InstallPlayedAnswerCollector(DrillCollectProc proc);
void InstallMenuAnswerCollector(DrillCollectProc proc);

// Install before the first set-up runs (start-up): the set-up copies the procedure.
void InstallAnswerMenu(Family family, IdentityAnswerProc proc);
IdentityAnswerProc AnswerMenuOf(Family family);

}  // namespace qlt
