// The options menus: list menus shown with the pull-down protocol at their places.
#include "options/options_menus.h"

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/option_set_record.h"
#include "options/editor_entries.h"
#include "options/editor_pop_up.h"
#include "options/included_sets.h"
#include "options/instrument_choice.h"
#include "options/option_questions.h"
#include "options/scale_dialog.h"
#include "toolkit/color_scheme.h"
#include "toolkit/pull_down.h"

namespace qlt {

// Pairs lists of labels with lists of actions by position and hands them to PullDown, which shows
// them as menus. The Options menu opens at coordinates given by its caller, while the menus below
// it take their place from the last click. Entries act on the current option set, and once the
// Options menu has closed the exercise is set up again from that record.
const char* const kOptionsMenuLabels[kOptionsMenuItemCount + 1] = {
    " Interface       ", " Range           ", " Scale           ", " Melody Length   ",
    " Included Chords ", " Included Scales ", " MIDI Channel    ", nullptr};
// Must follow the order of kOptionsMenuLabels. The shared bound rejects a surplus entry at compile
// time, but with one too few the last label would silently get nullptr.
const ActionProc kOptionsMenuActions[kOptionsMenuItemCount + 1] = {
    InterfaceMenu,      EditRange,          EditScale,       EditMelodyLength,
    IncludedChordsMenu, EditIncludedScales, EditMidiChannel, nullptr};

const char* const kInterfaceMenuLabels[] = {" Instrument             ", " Exercise Length        ",
                                            " Pre-exercise Countdown ", " Show First Note        ",
                                            " Moving Root            ", " Arpeggiation           ",
                                            " Use Internal Speaker   ", nullptr};
const ActionProc kInterfaceMenuActions[] = {
    InstrumentMenu,  EditExerciseLength, EditCountdown,         AskShowFirstNote,
    EditMovingRoots, EditArpeggiation,   AskUseInternalSpeaker, nullptr};

const char* const kIncludedChordsMenuLabels[] = {" Included Inversions  ", " Included Intervals   ",
                                                 " Included Triads      ", " Included 7th Chords  ",
                                                 " Included 9th Chords  ", " Included 11th Chords ",
                                                 " Included 13th Chords ", nullptr};
const ActionProc kIncludedChordsMenuActions[] = {
    EditIncludedInversions, EditIncludedIntervals, EditIncludedTriads,      EditIncludedSevenths,
    EditIncludedNinths,     EditIncludedElevenths, EditIncludedThirteenths, nullptr};

const char* const kInstrumentMenuLabels[] = {" Guitar  ", " Piano   ", nullptr};
const ActionProc kInstrumentMenuActions[] = {ChooseGuitar, ChoosePiano, nullptr};

namespace {

// Serves the menus that open exactly where the click was; InterfaceMenu works out its own top edge
// instead.
void AtClick(const char* name, const char* const* labels, const ActionProc* actions,
             PullDownKind kind) {
  const Object* place = ClickPlace();
  PullDown(name, place->x, place->y, ColorMap(), labels, actions, kind);
}

}  // namespace

int16_t OptionsMenu(int16_t x, int16_t y, const ActionProc* actions) {
  PullDown("exercise menu", x, y, ColorMap(), kOptionsMenuLabels, actions, PullDownKind::Sticky);
  const OptionSet* options = CurrentOptions();
  // Runs once after the menu closes, not after each entry, so several changes made in one visit
  // cost a single set-up. Without a record or a set-up procedure the step is skipped.
  if (options != nullptr && options->exerciseSetup != nullptr) options->exerciseSetup();
  return 1;
}

int16_t InterfaceMenu() {
  const Object* place = ClickPlace();
  int16_t y = place->y;
  // Only the top edge is replaced here; the left edge still comes from the click. With a bar at y
  // 0 and 12 high the menu opens at y 12, however low in the bar the click was. If no menu bar is
  // found, the click's own y stands.
  if (globalSettings.displayKind == kTwoColour) {
    if (const Handle bar = GetHandle("main menu")) {
      y = static_cast<int16_t>(bar.instance->y + bar.instance->h);
    }
  }
  PullDown("opt inst", place->x, y, ColorMap(), kInterfaceMenuLabels, kInterfaceMenuActions,
           PullDownKind::Sticky);
  return 1;
}

int16_t IncludedChordsMenu() {
  AtClick("opt chord", kIncludedChordsMenuLabels, kIncludedChordsMenuActions, PullDownKind::Sticky);
  return 1;
}

// Reached from the first entry of the Interface menu. It is a single choice between two
// instruments, so it does not stay open as the sticky menus do.
int16_t InstrumentMenu() {
  AtClick("opt inst", kInstrumentMenuLabels, kInstrumentMenuActions, PullDownKind::SingleShot);
  return 1;
}

int16_t EditScale() {
  PickScale();
  return 1;
}

}  // namespace qlt
