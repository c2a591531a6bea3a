// The options menus: the Options menu with its entries, the Interface, Included chords and
// Instrument menus below it. Every entry edits the option set "config" in place; when the
// Options menu closes the current exercise is set up again, so changes take effect at once.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

// The Options menu ("exercise menu") at (x, y), staying open while clicks land on it; then the
// option set's exerciseSetup runs, if there is one. Answers 1. `actions` are the entries'
// actions in list order (the menu bar's Options pull-down passes kOptionsMenuActions).
int16_t OptionsMenu(int16_t x, int16_t y, const ActionProc* actions);
// "opt inst" at the last click (on the two-colour layout its top is the menu bar's bottom),
// staying open.
int16_t InterfaceMenu();
// "opt chord" at the last click, staying open.
int16_t IncludedChordsMenu();
// "opt inst" at the last click, closed after one event.
int16_t InstrumentMenu();
// The scale editor behind " Scale ": the scale dialog (PickScale); answers 1.
int16_t EditScale();

// Labels and actions of each menu, in list order, ended by nullptr.
inline constexpr int kOptionsMenuItemCount = 7;
extern const char* const kOptionsMenuLabels[kOptionsMenuItemCount + 1];
extern const ActionProc kOptionsMenuActions[kOptionsMenuItemCount + 1];
extern const char* const kInterfaceMenuLabels[];
extern const ActionProc kInterfaceMenuActions[];
extern const char* const kIncludedChordsMenuLabels[];
extern const ActionProc kIncludedChordsMenuActions[];
extern const char* const kInstrumentMenuLabels[];
extern const ActionProc kInstrumentMenuActions[];

}  // namespace qlt
