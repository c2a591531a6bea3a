// The installed menu and button actions.
#include "app/menu_slots.h"

#include <array>

namespace qlt {
namespace {

// Keeps the installed actions in one record and runs them on request. Installing again replaces
// the earlier action, and an empty slot answers 0 when run.
struct Slots {
  std::array<ActionProc, static_cast<size_t>(OptionsMenuItem::Count)> options{};
  ProgressChartAction chart = nullptr;
  ActionProc currentOptions = nullptr;
};

// The record is built on first use, so installing does not depend on the order in which globals
// are initialised.
Slots& Installed() {
  static Slots slots;
  return slots;
}

}  // namespace

void InstallOptionsMenuAction(OptionsMenuItem item, ActionProc action) {
  // The item is used directly as an index, so it must be below Count.
  Installed().options[static_cast<size_t>(item)] = action;
}

int16_t RunOptionsMenuAction(OptionsMenuItem item) {
  const ActionProc action = Installed().options[static_cast<size_t>(item)];
  return action != nullptr ? action() : 0;
}

void InstallProgressChartAction(ProgressChartAction action) { Installed().chart = action; }

int16_t ShowProgressChart(int16_t kind) {
  return Installed().chart != nullptr ? Installed().chart(kind) : 0;
}

void InstallCurrentOptionsAction(ActionProc action) { Installed().currentOptions = action; }

int16_t ShowCurrentOptions() {
  return Installed().currentOptions != nullptr ? Installed().currentOptions() : 0;
}

void ClearMenuSlots() { Installed() = Slots{}; }

}  // namespace qlt
