// The menu bar's class procedure.
#include "app/menu_bar.h"

#include "app/pull_down_menus.h"
#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/push_button.h"

namespace qlt {
namespace {

// Builds and runs the menu bar as a row of push buttons that the bar owns. Create lays them out
// from left to right, and the bar passes show, act and destroy on to them through PushButtonProc.
// Act reports QUIT to the main loop by its answer. Other messages go to ElementProc.
constexpr int kGap = 2;
constexpr int kEntries = static_cast<int>(MenuEntry::Count);

struct EntrySpec {
  const char* name;
  const char* label;
  ActionProc action;
};

// The rows must stay in MenuEntry order, because entries are looked up by that enum. QUIT has no
// action, as Act's answer does its work.
const EntrySpec kEntrySpecs[kEntries] = {
    {"Exercises", "Exercises", ExercisesPullDown},
    {"Options", "Options", OptionsPullDown},
    {"Level", "Level", LevelPullDown},
    {"Scores", "Progress", ProgressPullDown},
    {"help", "Help", HelpPullDown},
    {"Quit", "QUIT", nullptr},
};

Answer Create(const char* name, const Args& args) {
  auto* bar = NewElement<MenuBar>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  bar->bg = scheme.buttonBg;
  bar->pattern = scheme.menuBarPattern;
  bar->bw = 1;
  bar->w = static_cast<int16_t>(gfx::GetMaxX() - 3);
  // Six entries need seven gaps, counting both ends, plus the two borders. With maxX 639 the bar
  // is 636 wide: 636 - 14 - 2 = 620, and 620 / 6 gives 103, the 2 left over staying at the right
  // end.
  const int entryW = (bar->w - 7 * kGap - 2 * bar->bw) / 6;
  const int entryH = gfx::TextHeight("X") + 8;
  int x = bar->x + bar->bw + kGap;
  const int y = bar->y + bar->bw + kGap;
  for (int i = 0; i < kEntries; ++i) {
    const EntrySpec& spec = kEntrySpecs[i];
    bar->entries[i] = Send(PushButtonProc, msg::kCreate, spec.name, x, y, entryW, entryH,
                           spec.label, &scheme, spec.action)
                          .As<PushButton>();
    // The next x comes from the button as created, so it follows the button's own width.
    x = bar->entries[i]->x + bar->entries[i]->w + kGap;
  }
  bar->h = static_cast<int16_t>(entryH + 2 * (bar->bw + kGap));
  PushButton* quit = bar->entries[static_cast<int>(MenuEntry::Quit)];
  Send(PushButtonProc, msg::kNewFg, quit, scheme.alertFg);
  Send(PushButtonProc, msg::kNewBg, quit, scheme.alertBg);
  return Answer(bar);
}

void Show(const MenuBar* bar) {
  {
    HiddenMouse hidden;
    FillFramed(bar->x, bar->y, bar->w, bar->h, bar->bw, bar->bg, 0, bar->pattern);
  }
  for (PushButton* entry : bar->entries) Send(PushButtonProc, msg::kShow, entry);
}

// The first active entry runs its pull-down; what the pull-down answers is not looked at.
int16_t Act(const MenuBar* bar) {
  for (int i = 0; i < kEntries; ++i) {
    if (Send(PushButtonProc, msg::kActiveQ, bar->entries[i]).value() == 0) continue;
    Send(PushButtonProc, msg::kAct, bar->entries[i]);
    // The main loop sets quitRequested on -1, so no other entry may answer it.
    return static_cast<MenuEntry>(i) == MenuEntry::Quit ? -1 : 0;
  }
  return 0;
}

}  // namespace

Answer MenuBarProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* bar = target.As<MenuBar>();
  if (message == msg::kShow) {
    Show(bar);
    return 0;
  }
  if (message == msg::kAct) return Act(bar);
  if (message == msg::kDestroy) {
    // The loop variable is a reference so that the bar's own slot is cleared, not a copy. The
    // buttons go before the bar that holds their pointers.
    for (PushButton*& entry : bar->entries) {
      Send(PushButtonProc, msg::kDestroy, entry);
      entry = nullptr;
    }
    delete bar;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
