// The actions behind menu items and buttons of the main screen that other subsystems provide
// (the options menus, the progress charts, the current-options listing). The program installs
// them at start; an item with nothing installed does nothing and answers 0.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

// The items of the Options pull-down, in list order.
enum class OptionsMenuItem : int {
  Interface,
  Range,
  Scale,
  MelodyLength,
  IncludedChords,
  IncludedScales,
  MidiChannel,
  Count
};
void InstallOptionsMenuAction(OptionsMenuItem item, ActionProc action);
int16_t RunOptionsMenuAction(OptionsMenuItem item);

// The progress chart of one exercise kind (0-15), behind the Progress pull-down's items.
using ProgressChartAction = int16_t (*)(int16_t kind);
void InstallProgressChartAction(ProgressChartAction action);
int16_t ShowProgressChart(int16_t kind);

// The "CURRENT OPTIONS" buttons ("opt inst", "info button"): the option settings listing.
void InstallCurrentOptionsAction(ActionProc action);
int16_t ShowCurrentOptions();

// Empties every slot.
void ClearMenuSlots();

}  // namespace qlt
