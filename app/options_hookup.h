// Connects the options menus and editors to the program shell: the Options pull-down's items,
// the sound hardware operations the options need, and the option items' editor slots.
#pragma once

namespace qlt {

// Called at start, before the menu bar can be used.
void InstallOptionsMenus();

}  // namespace qlt
