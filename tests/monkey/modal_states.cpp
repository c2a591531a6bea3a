// The ways into the modal states.
#include "modal_states.h"

#include <algorithm>

namespace monkey {
namespace {

// Opens a menu bar entry's list and clicks item k; answers where the click was, which is where a
// second-level list opens.
Point MenuItem(const Layout& layout, ScriptLines& script, MenuEntry entry, int k) {
  script.Click(layout.Entry(entry));
  const Point item = layout.Item(layout.BelowEntry(entry), k);
  script.Click(item);
  return item;
}

// Items 3 and 6 of the Exercises and Progress lists open the list of chord sizes; kinds 3-7 and
// 10-14 are its entries.
void ChooseKind(const Layout& layout, ScriptLines& script, MenuEntry entry, int kind) {
  static const int kItemOfKind[16] = {0, 1, 2, 3, 3, 3, 3, 3, 4, 5, 6, 6, 6, 6, 6, 7};
  static const int kSizeOfKind[16] = {-1, -1, -1, 0, 1, 2, 3, 4, -1, -1, 0, 1, 2, 3, 4, -1};
  const Point at = MenuItem(layout, script, entry, kItemOfKind[kind]);
  if (kSizeOfKind[kind] >= 0) script.Click(layout.Item(at, kSizeOfKind[kind]));
}

void StartRun(const Layout& layout, ScriptLines& script, int kind) {
  ChooseKind(layout, script, kExercises, kind);
  script.Click(layout.start);
}

void MainScreen(const Layout&, Rng&, ScriptLines&) {}

void Run(const Layout& layout, Rng& rng, ScriptLines& script) {
  StartRun(layout, script, rng.Below(16));
  if (rng.Chance(60)) script.Wait(rng.Between(0, 7000));
}

// An identity kind's answer menu opens over the instrument once the drill has played.
void AnswerMenu(const Layout& layout, Rng& rng, ScriptLines& script) {
  StartRun(layout, script, rng.Between(9, 15));
  script.Wait(rng.Between(5000, 8000));
}

void PullDown(const Layout& layout, Rng& rng, ScriptLines& script) {
  script.Click(layout.Entry(static_cast<MenuEntry>(rng.Below(5))));
}

void ChordSizes(const Layout& layout, Rng& rng, ScriptLines& script) {
  MenuItem(layout, script, rng.Chance(50) ? kExercises : kProgress, rng.Chance(50) ? 3 : 6);
}

// Options: Interface (a list), Range, Scale (the scale dialog), Melody Length, Included Chords
// (a list), Included Scales (a checklist), MIDI Channel.
void OptionsItem(const Layout& layout, Rng& rng, ScriptLines& script) {
  MenuItem(layout, script, kOptions, rng.Below(7));
}

// Interface: Instrument (a list), Exercise Length, Pre-exercise Countdown (value editors), Show
// First Note, Use Internal Speaker (questions), Moving Root, Arpeggiation (checklists). On the
// two-colour screen the list opens right below the menu bar.
void InterfaceItem(const Layout& layout, Rng& rng, ScriptLines& script) {
  Point at = MenuItem(layout, script, kOptions, 0);
  if (layout.height == 200) at.y = 46;
  const int k = rng.Below(7);
  const Point item = layout.Item(at, k);
  script.Click(item);
  if (k == 0 && rng.Chance(50)) script.Click(layout.Item(item, rng.Below(2)));
}

// Included Chords: inversions, intervals and the five chord sizes, each a checklist.
void IncludedChordsItem(const Layout& layout, Rng& rng, ScriptLines& script) {
  const Point at = MenuItem(layout, script, kOptions, 4);
  script.Click(layout.Item(at, rng.Below(7)));
}

// A skill level asks before it overwrites the options.
void LevelQuestion(const Layout& layout, Rng& rng, ScriptLines& script) {
  MenuItem(layout, script, kLevel, rng.Below(6));
}

void ProgressChart(const Layout& layout, Rng& rng, ScriptLines& script) {
  ChooseKind(layout, script, kProgress, rng.Below(16));
}

void HelpViewer(const Layout& layout, Rng& rng, ScriptLines& script) {
  MenuItem(layout, script, kHelp, rng.Below(6));
}

// The options beside the description, for some exercise; the two-colour screen has the exercise
// button in the title strip instead.
void ContextOption(const Layout& layout, Rng& rng, ScriptLines& script) {
  if (rng.Chance(70)) ChooseKind(layout, script, kExercises, rng.Below(16));
  if (layout.contextX < 0) {
    script.Click(layout.exerciseButton);
  } else {
    script.Click({layout.contextX, rng.Between(layout.contextTop, layout.contextBottom)});
  }
}

void CurrentOptions(const Layout& layout, Rng& rng, ScriptLines& script) {
  if (rng.Chance(50)) ChooseKind(layout, script, kExercises, rng.Below(16));
  script.Click(layout.currentOptions);
}

// A Single Note run answered right drill after drill ends with the summary and the panel of
// REPORT, PROGRESS, EXIT and NEXT.
void Summary(const Layout& layout, Rng& rng, ScriptLines& script) {
  StartRun(layout, script, 0);
  script.Wait(5000);
  for (int i = 0; i < 10; ++i) {
    script.Heard();
    script.Wait(2500);
  }
  if (!rng.Chance(60)) return;
  const int button = rng.Below(4);
  const Point pressed{kSummaryButtonsX[button], layout.summaryButtonsY};
  script.Click(pressed);
  // REPORT asks whether to print (the question opens at the click, kept on the screen), then
  // asks for the printer (a message at the middle of the screen, its OK at the right).
  if (button == 0 && rng.Chance(70)) {
    script.Click({pressed.x + 165, std::min(pressed.y + 49, layout.height - 12)});
    if (rng.Chance(80)) script.Click({layout.width / 2 + 120, layout.height / 2 + 17});
  }
}

// A menu during a run asks whether to end it.
void EndOfRunQuestion(const Layout& layout, Rng& rng, ScriptLines& script) {
  StartRun(layout, script, rng.Below(16));
  script.Wait(rng.Between(0, 6000));
  script.Click(layout.Entry(static_cast<MenuEntry>(rng.Below(6))));
}

// QUIT after a change of the options asks whether to save them.
void SaveQuestion(const Layout& layout, Rng& rng, ScriptLines& script) {
  const Point knob = rng.Chance(50) ? layout.volume : layout.duration;
  // An input pass takes a line at each of its polls: without the waits the release would come
  // before the drag begins.
  script.Press(knob, false);
  script.Wait(100);
  script.Move({knob.x + rng.Between(-30, 30), knob.y});
  script.Wait(100);
  script.Release();
  script.Wait(100);
  script.Click(layout.Entry(kQuit));
  if (rng.Chance(60)) {
    // YES, at the question's right end below the entry.
    script.Click({layout.Entry(kQuit).x + 12, 73});
  }
}

void NameEntry(const Layout&, Rng& rng, ScriptLines& script) {
  if (rng.Chance(50)) script.Type("Ann");
}

void UserList(const Layout&, Rng&, ScriptLines&) {}

}  // namespace

const std::vector<ModalState>& ModalStates() {
  static const std::vector<ModalState> kStates = {
      {"main screen", Start::SkipUsers, MainScreen},
      {"run", Start::SkipUsers, Run},
      {"answer menu", Start::SkipUsers, AnswerMenu},
      {"pull-down", Start::SkipUsers, PullDown},
      {"chord sizes", Start::SkipUsers, ChordSizes},
      {"options item", Start::SkipUsers, OptionsItem},
      {"interface item", Start::SkipUsers, InterfaceItem},
      {"included chords item", Start::SkipUsers, IncludedChordsItem},
      {"level question", Start::SkipUsers, LevelQuestion},
      {"progress chart", Start::SkipUsers, ProgressChart},
      {"help viewer", Start::SkipUsers, HelpViewer},
      {"context option", Start::SkipUsers, ContextOption},
      {"current options", Start::SkipUsers, CurrentOptions},
      {"summary", Start::SkipUsers, Summary},
      {"end-of-run question", Start::SkipUsers, EndOfRunQuestion},
      {"save question", Start::SkipUsers, SaveQuestion},
      {"name entry", Start::NameEntry, NameEntry},
      {"user list", Start::UserList, UserList},
  };
  return kStates;
}

}  // namespace monkey
