// The selector classes of the exercise layer that the options menus open: the checklist
// ("selection") of the included-item lists. The exercise layer lies above the options; the
// program installs the class procedure at start.
#pragma once

#include "core/object.h"

namespace qlt {

// The checklist class: "CREATE" (name, x, y, labels, flags, scheme, extra), "at least one"
// (0 or 1), "SHOW", "ACTIVE?", "ACT" (target flags) -> 1 or -1, "DESTROY".
void InstallChecklistClass(ClassProc checklist);
// The installed class, or nullptr.
ClassProc ChecklistClass();

}  // namespace qlt
