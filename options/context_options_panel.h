// The "context options" panel of the main screen: a column of buttons, one per option item of
// the current exercise, each opening the editor of one option (not on the two-colour layout).
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "toolkit/panel.h"

namespace qlt {

struct PushButton;

// A Panel in the panel colours (fg not used for drawing) whose parts are the item buttons;
// "SHOW" and "DESTROY" are PanelProc's.
struct ContextOptionsPanel : Panel {
  static constexpr int kMaxItems = 6;

  std::array<PushButton*, kMaxItems> items{};
  int16_t itemCount = 0;
  ActionProc panelAction = nullptr;
};

// "CREATE" (name, x, y, w, h, scheme, panel action): no items yet.
// "UPDATE" (labels, actions: tables ended by a null entry): replaces the item buttons, each
// labelled and named by its label, the column filling the panel; nothing drawn; answers the
// number of items (more than six is a caller error).
// "SHOW", "ACTIVE?", "ACT" (the hit item's action, then the panel action, then the current
// exercise is set up again; answers the panel action's answer, else 0), "RESET" (destroys the
// item buttons), "DESTROY".
Answer ContextOptionsPanelProc(Message message, Target target, const Args& args);

}  // namespace qlt
