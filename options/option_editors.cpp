// The editor slots of the option items.
#include "options/option_editors.h"

#include <array>

namespace qlt {
namespace {

// Keeps the slot table as a function-local static, built empty on first use, so it is ready even
// for an installer that runs during static initialisation.
std::array<ActionProc, static_cast<size_t>(OptionEditor::Count)>& Slots() {
  static std::array<ActionProc, static_cast<size_t>(OptionEditor::Count)> slots{};
  return slots;
}

}  // namespace

void InstallOptionEditor(OptionEditor editor, ActionProc action) {
  // A later install replaces the earlier action.
  Slots()[static_cast<size_t>(editor)] = action;
}

void ClearOptionEditors() { Slots().fill(nullptr); }

int16_t OpenOptionEditor(OptionEditor editor) {
  const ActionProc action = Slots()[static_cast<size_t>(editor)];
  return action != nullptr ? action() : 0;
}

}  // namespace qlt
