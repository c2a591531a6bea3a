// The selectors of the exercise layer that the options menus open: the checklist ("selection")
// of the included-item lists and the scale dialog. The exercise layer lies above the options;
// the program installs them at start.
#pragma once

#include "core/object.h"

namespace qlt {

// The checklist class: "CREATE" (name, x, y, labels, flags, scheme, extra), "at least one"
// (0 or 1), "SHOW", "ACTIVE?", "ACT" (target flags) -> 1 or -1, "DESTROY".
void InstallChecklistClass(ClassProc checklist);
// The installed class, or nullptr.
ClassProc ChecklistClass();

// The scale dialog at the last click, as the option items open it: answers 1.
void InstallScaleEditor(ActionProc editScale);
// Runs the installed scale editor; 0 while none is installed.
int16_t OpenScaleEditor();

}  // namespace qlt
