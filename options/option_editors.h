// The editors behind the option items of the "context options" panel: slots that the editors'
// own code fills at start (range and value editors, scale editor, included-item check lists).
// An item whose editor is not installed does nothing and answers 0.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

enum class OptionEditor : int {
  Scale,                // scale editor
  Range,                // range editor: low, root and high note
  MelodyLength,         // value editor on melodyLength, 2 to 16
  IncludedIntervals,    // included-item check lists ...
  Inversions,
  IncludedTriads,
  IncludedSevenths,
  IncludedNinths,
  IncludedElevenths,
  IncludedThirteenths,
  IncludedScales,
  Count
};

void InstallOptionEditor(OptionEditor editor, ActionProc action);
// Empties every slot.
void ClearOptionEditors();
// Runs the installed editor; its answer, or 0 when none is installed.
int16_t OpenOptionEditor(OptionEditor editor);

// The item action for an editor, usable in constant action tables:
// EditOption<OptionEditor::Range>.
template <OptionEditor E>
int16_t EditOption() {
  return OpenOptionEditor(E);
}

}  // namespace qlt
