// The menu bar's pull-downs and the second list of chord sizes.
#include "app/pull_down_menus.h"

#include "app/menu_bar.h"
#include "app/menu_slots.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "options/exercise_setups.h"
#include "options/level_menu.h"
#include "options/options_menus.h"
#include "toolkit/color_scheme.h"
#include "toolkit/help_viewer.h"
#include "toolkit/pull_down.h"
#include "toolkit/push_button.h"

namespace qlt {
namespace {

// Where an entry's list opens: the entry's x, right below the bar.
struct Place {
  int16_t x = 0;
  int16_t y = 0;
};

Place BelowEntry(MenuEntry entry) {
  const auto* bar = Lookup<const MenuBar>("main menu");
  if (bar == nullptr) return {};
  return {bar->entries[static_cast<size_t>(entry)]->x, static_cast<int16_t>(bar->y + bar->h)};
}

void PullDownBelow(MenuEntry entry, const char* name, const char* const* labels,
                   const ActionProc* actions, PullDownKind kind) {
  const Place place = BelowEntry(entry);
  PullDown(name, place.x, place.y, ColorMap(), labels, actions, kind);
}

const char* const kChordSizeLabels[] = {" Triads ", " 7ths   ", " 9ths   ", " 11ths  ",
                                        " 13ths  ", nullptr};

// The second-level list of chord sizes, single-shot at the last click; each size runs its
// entry of the actions.
template <const ActionProc* Actions>
int16_t ChordSizes() {
  const Object* input = GetHandle("action").instance;
  PullDown("chord menu", input->x, input->y, ColorMap(), kChordSizeLabels, Actions,
           PullDownKind::SingleShot);
  return 1;
}

const char* const kExerciseLabels[] = {
    " Single Note       ", " Melody            ", " Interval          ", " Chord Composition ",
    " Scale Composition ", " Interval Identity ", " Chord Identity    ", " Scale Identity    ",
    nullptr};

// Exercises: set-up procedures of the kinds.
template <int16_t Kind>
int16_t SetUp() {
  return RunExerciseSetup(Kind);
}

const ActionProc kChordCompositionSetups[] = {SetUp<3>, SetUp<4>, SetUp<5>, SetUp<6>, SetUp<7>,
                                              nullptr};
const ActionProc kChordIdentitySetups[] = {SetUp<10>, SetUp<11>, SetUp<12>, SetUp<13>,
                                           SetUp<14>, nullptr};

const ActionProc kExerciseActions[] = {
    SetUp<0>, SetUp<1>, SetUp<2>, ChordSizes<kChordCompositionSetups>, SetUp<8>, SetUp<9>,
    ChordSizes<kChordIdentitySetups>, SetUp<15>, nullptr};

// Progress: the chart of each kind.
template <int16_t Kind>
int16_t Chart() {
  ShowProgressChart(Kind);
  return 1;
}

const ActionProc kChordCompositionCharts[] = {Chart<3>, Chart<4>, Chart<5>, Chart<6>, Chart<7>,
                                              nullptr};
const ActionProc kChordIdentityCharts[] = {Chart<10>, Chart<11>, Chart<12>, Chart<13>,
                                           Chart<14>, nullptr};

const ActionProc kProgressActions[] = {
    Chart<0>, Chart<1>, Chart<2>, ChordSizes<kChordCompositionCharts>, Chart<8>, Chart<9>,
    ChordSizes<kChordIdentityCharts>, Chart<15>, nullptr};

// Options: the Options menu's labels, each item running the action installed for it.
template <OptionsMenuItem Item>
int16_t OptionsItem() {
  return RunOptionsMenuAction(Item);
}

const ActionProc kOptionsActions[] = {OptionsItem<OptionsMenuItem::Interface>,
                                      OptionsItem<OptionsMenuItem::Range>,
                                      OptionsItem<OptionsMenuItem::Scale>,
                                      OptionsItem<OptionsMenuItem::MelodyLength>,
                                      OptionsItem<OptionsMenuItem::IncludedChords>,
                                      OptionsItem<OptionsMenuItem::IncludedScales>,
                                      OptionsItem<OptionsMenuItem::MidiChannel>,
                                      nullptr};

}  // namespace

int16_t ExercisesPullDown() {
  PullDownBelow(MenuEntry::Exercises, "exercise menu", kExerciseLabels, kExerciseActions,
                PullDownKind::SingleShot);
  if (globalSettings.displayKind != kTwoColour) {
    if (const Handle description = GetHandle("description")) description.Send("REFRESH");
    if (const Handle panel = GetHandle("context options")) panel.Send("SHOW");
  }
  return 1;
}

int16_t OptionsPullDown() {
  const Place place = BelowEntry(MenuEntry::Options);
  return OptionsMenu(place.x, place.y, kOptionsActions);
}

int16_t LevelPullDown() {
  const Place place = BelowEntry(MenuEntry::Level);
  LevelMenu(place.x, place.y);
  return 1;
}

int16_t ProgressPullDown() {
  PullDownBelow(MenuEntry::Scores, "level menu", kExerciseLabels, kProgressActions,
                PullDownKind::Sticky);
  return 1;
}

int16_t HelpPullDown() {
  PullDownBelow(MenuEntry::Help, "opt inst", kHelpMenuLabels, kHelpMenuActions,
                PullDownKind::Sticky);
  return 1;
}

}  // namespace qlt
