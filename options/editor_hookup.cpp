// The editors in the option items' slots.
#include "options/editor_hookup.h"

#include "options/editor_entries.h"
#include "options/included_sets.h"
#include "options/option_editors.h"

namespace qlt {

// Fills ten of the eleven slots that OpenOptionEditor reads, so this must run before a panel item
// can open one of these editors; until then the item answers 0.
void InstallOptionMenuEditors() {
  InstallOptionEditor(OptionEditor::Range, EditRange);
  InstallOptionEditor(OptionEditor::MelodyLength, EditMelodyLength);
  InstallOptionEditor(OptionEditor::IncludedIntervals, EditIncludedIntervals);
  InstallOptionEditor(OptionEditor::Inversions, EditIncludedInversions);
  InstallOptionEditor(OptionEditor::IncludedTriads, EditIncludedTriads);
  InstallOptionEditor(OptionEditor::IncludedSevenths, EditIncludedSevenths);
  InstallOptionEditor(OptionEditor::IncludedNinths, EditIncludedNinths);
  InstallOptionEditor(OptionEditor::IncludedElevenths, EditIncludedElevenths);
  InstallOptionEditor(OptionEditor::IncludedThirteenths, EditIncludedThirteenths);
  // This slot takes the check list of scale types; OptionEditor::Scale is a different slot and
  // keeps what it holds.
  InstallOptionEditor(OptionEditor::IncludedScales, EditIncludedScales);
}

}  // namespace qlt
