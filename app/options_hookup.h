// Connects the options menus and editors to the program shell: the Options pull-down's items,
// the sound hardware operations the options need, and the editors behind the option items.
#pragma once

namespace qlt {

// Called at start, before the menu bar can be used.
void InstallOptionsMenus();

}  // namespace qlt
