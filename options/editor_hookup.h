// Fills the option items' editor slots with the editors of the options menus, so the context
// options panel opens the same range, value and check-list editors as the menus.
#pragma once

namespace qlt {

// Every slot but the scale editor's, which the exercise layer's scale dialog fills.
void InstallOptionMenuEditors();

}  // namespace qlt
