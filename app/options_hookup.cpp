// The options menus installed into the shell's slots.
#include "app/options_hookup.h"

#include "app/menu_slots.h"
#include "app/sound_off.h"
#include "app/sound_select.h"
#include "exercise/checklist.h"
#include "exercise/option_items.h"
#include "exercise/scale_dialog.h"
#include "options/editor_entries.h"
#include "options/included_sets.h"
#include "options/options_menus.h"
#include "options/selector_classes.h"
#include "options/sound_hardware_actions.h"

namespace qlt {

void InstallOptionsMenus() {
  InstallOptionsMenuAction(OptionsMenuItem::Interface, InterfaceMenu);
  InstallOptionsMenuAction(OptionsMenuItem::Range, EditRange);
  InstallOptionsMenuAction(OptionsMenuItem::Scale, EditScale);
  InstallOptionsMenuAction(OptionsMenuItem::MelodyLength, EditMelodyLength);
  InstallOptionsMenuAction(OptionsMenuItem::IncludedChords, IncludedChordsMenu);
  InstallOptionsMenuAction(OptionsMenuItem::IncludedScales, EditIncludedScales);
  InstallOptionsMenuAction(OptionsMenuItem::MidiChannel, EditMidiChannel);
  InstallSoundHardwareActions(SoundOff, SelectSoundHardware);
  InstallChecklistClass(ChecklistProc);
  InstallScaleEditor(PickScale);
  // The context options panel's items open the same editors as the menus.
  InstallOptionEditor(OptionEditor::ScalePicker, PickScale);
  InstallOptionEditor(OptionEditor::RangeEditor, EditRange);
  InstallOptionEditor(OptionEditor::MelodyLength, EditMelodyLength);
  InstallOptionEditor(OptionEditor::IncludedIntervals, EditIncludedIntervals);
  InstallOptionEditor(OptionEditor::Inversions, EditIncludedInversions);
  InstallOptionEditor(OptionEditor::IncludedTriads, EditIncludedTriads);
  InstallOptionEditor(OptionEditor::IncludedSevenths, EditIncludedSevenths);
  InstallOptionEditor(OptionEditor::IncludedNinths, EditIncludedNinths);
  InstallOptionEditor(OptionEditor::IncludedElevenths, EditIncludedElevenths);
  InstallOptionEditor(OptionEditor::IncludedThirteenths, EditIncludedThirteenths);
  InstallOptionEditor(OptionEditor::IncludedScales, EditIncludedScales);
}

}  // namespace qlt
