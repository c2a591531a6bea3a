// The menu bar's pull-downs and the second list of chord sizes.
#include "app/pull_down_menus.h"

#include "app/menu_bar.h"
#include "core/exercise_names.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "options/exercise_setups.h"
#include "options/level_menu.h"
#include "options/options_menus.h"
#include "records/progress_chart.h"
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

// The second-level list of chord sizes, single-shot at the last click; each size runs its
// entry of the actions.
template <const ActionProc* Actions>
int16_t ChordSizes() {
  const Object* input = GetHandle("action").instance;
  PullDown("chord menu", input->x, input->y, ColorMap(), kChordSizeMenuLabels, Actions,
           PullDownKind::SingleShot);
  return 1;
}

// The actions of the Exercises and the Progress pull-downs: the items of kExerciseMenuLabels, each
// acting on its exercise kind (the chord items on the kind of the chord size chosen next).
template <int16_t (*Act)(int16_t kind)>
struct KindItems {
  template <int16_t Kind>
  static int16_t On() {
    return Act(Kind);
  }
  static constexpr ActionProc kChordCompositions[] = {On<3>, On<4>, On<5>, On<6>, On<7>, nullptr};
  static constexpr ActionProc kChordIdentities[] = {On<10>, On<11>, On<12>,
                                                    On<13>, On<14>, nullptr};
  static constexpr ActionProc kActions[] = {On<0>,
                                            On<1>,
                                            On<2>,
                                            ChordSizes<kChordCompositions>,
                                            On<8>,
                                            On<9>,
                                            ChordSizes<kChordIdentities>,
                                            On<15>,
                                            nullptr};
};

// Exercises: the kind's set-up procedure.
int16_t SetUpKind(int16_t kind) { return RunExerciseSetup(kind); }

// Progress: the kind's chart.
int16_t ChartOfKind(int16_t kind) {
  ShowChart(kind);
  return 1;
}

}  // namespace

int16_t ExercisesPullDown() {
  PullDownBelow(MenuEntry::Exercises, "exercise menu", kExerciseMenuLabels,
                KindItems<SetUpKind>::kActions, PullDownKind::SingleShot);
  if (globalSettings.displayKind != kTwoColour) {
    if (const Handle description = GetHandle("description")) description.Send(msg::kRefresh);
    if (const Handle panel = GetHandle("context options")) panel.Send(msg::kShow);
  }
  return 1;
}

int16_t OptionsPullDown() {
  const Place place = BelowEntry(MenuEntry::Options);
  return OptionsMenu(place.x, place.y, kOptionsMenuActions);
}

int16_t LevelPullDown() {
  const Place place = BelowEntry(MenuEntry::Level);
  LevelMenu(place.x, place.y);
  return 1;
}

int16_t ProgressPullDown() {
  PullDownBelow(MenuEntry::Scores, "level menu", kExerciseMenuLabels,
                KindItems<ChartOfKind>::kActions, PullDownKind::Sticky);
  return 1;
}

int16_t HelpPullDown() {
  PullDownBelow(MenuEntry::Help, "opt inst", kHelpMenuLabels, kHelpMenuActions,
                PullDownKind::Sticky);
  return 1;
}

}  // namespace qlt
