// The options menus installed into the shell's slots.
#include "app/options_hookup.h"

#include "app/menu_slots.h"
#include "sound/sound_off.h"
#include "sound/sound_select.h"
#include "options/checklist.h"
#include "exercise/option_items.h"
#include "options/scale_dialog.h"
#include "options/editor_entries.h"
#include "options/included_sets.h"
#include "options/options_menus.h"

namespace qlt {

void InstallOptionsMenus() {
  // The pull-down's items are the Options menu's, in the same order.
  static_assert(static_cast<int>(OptionsMenuItem::Count) == kOptionsMenuItemCount);
  for (int item = 0; item < static_cast<int>(OptionsMenuItem::Count); ++item) {
    InstallOptionsMenuAction(static_cast<OptionsMenuItem>(item), kOptionsMenuActions[item]);
  }
}

}  // namespace qlt
