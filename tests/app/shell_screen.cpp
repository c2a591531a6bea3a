// The shell's main screen fixture.
#include "tests/app/shell_screen.h"

#include <utility>

#include "app/main_loop.h"
#include "app/main_screen.h"
#include "app/menu_bar.h"
#include "app/title_bar.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "options/context_options_panel.h"
#include "options/exercise_setups.h"
#include "options/option_set.h"
#include "platform/program_exit.h"
#include "toolkit/framed_button.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/push_button.h"
#include "toolkit/text_box.h"
#include "toolkit/text_button.h"
#include "toolkit/yes_no_panel.h"

namespace qlt::testing {

// Labels, click counters and actions go by the same index, and the null entry ends the list; an
// item added here needs its counter and its action too.
const char* const kTestItemLabels[] = {" First item        ", " Second item       ",
                                       " Third item        ", nullptr};
int testItemClicks[3] = {};
std::array<int, 16> setupCalls{};

#define QLT_LINE54 "                                                      "
const char* const kTestDescription[] = {QLT_LINE54, QLT_LINE54, QLT_LINE54, QLT_LINE54,
                                        QLT_LINE54, QLT_LINE54, QLT_LINE54, QLT_LINE54,
                                        QLT_LINE54, QLT_LINE54, nullptr};
#undef QLT_LINE54

namespace {

// An action takes no arguments, so the item's index is a template argument and each item has a
// function of its own.
template <int I>
int16_t ClickItem() {
  ++testItemClicks[I];
  return 1;
}
const ActionProc kTestItemActions[] = {ClickItem<0>, ClickItem<1>, ClickItem<2>, nullptr};

// What every set-up does that the shell can see: the procedure is recorded in the option set,
// the option items go to the panel and the lines to the description.
template <int16_t Kind>
void TestSetUp() {
  ++setupCalls[Kind];
  // Stores this very instantiation, so a test can tell the current kind by comparing the stored
  // procedure with the table's entry.
  CurrentOptions()->exerciseSetup = TestSetUp<Kind>;
  // The panel is not created on a two-colour display; its update is then left out and the call is
  // still counted.
  if (const Handle panel = GetHandle("context options")) {
    panel.Send(msg::kUpdate, kTestItemLabels, kTestItemActions);
  }
  if (const Handle description = GetHandle("description")) {
    description.Send(msg::kUpdate, kTestDescription);
  }
}

// Expands 0 to 15 in order, so entry 12 of the table is the procedure that raises setupCalls[12].
template <size_t... K>
ExerciseSetupTable TestSetUps(std::index_sequence<K...>) {
  return {TestSetUp<static_cast<int16_t>(K)>...};
}

// Does nothing for a name without a handle, so the destructor can list the objects of every
// display kind.
void Destroy(const char* name) {
  if (const Handle handle = GetHandle(name)) handle.Send(msg::kDestroy);
}

}  // namespace

ShellScreen::ShellScreen(DisplayCase display, const std::string& script)
    : screen_(display, script) {
  // The counters are globals that outlive a fixture. They are cleared before the set-up call
  // below, so that call is counted: a test that picks no exercise finds 1 for kind 1.
  setupCalls.fill(0);
  for (int& clicks : testItemClicks) clicks = 0;
  InstalledWiring().exerciseSetups = TestSetUps(std::make_index_sequence<16>());
  SetHandle("color map", Handle{ColorSchemeProc, screen_.scheme()});
  config_ = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  SetHandle("config", Handle{OptionSetProc, config_});
  CreateMenuBar();
  DrawTitleBar();
  CreateDescription();
  if (display.kind != kTwoColour) {
    CreateOptionsButton();
    CreateContextOptions();
    // Comes last because the set-up sends its items and lines through the handles of the panel and
    // the description, which must exist by then. On a two-colour display no exercise is set up
    // here.
    config_->exerciseSetup();
  } else {
    CreateInfoButton();
  }
}

ShellScreen::~ShellScreen() {
  // The option set goes after the objects on the screen, and the wiring after them all. The colour
  // scheme is not listed, as it comes from screen_, which is destroyed only after this body.
  for (const char* name :
       {"info button", "context options", "opt inst", "description", "main menu", "config"}) {
    Destroy(name);
  }
  ClearWiring();
}

void ShellScreen::ShowAll() {
  for (const char* name :
       {"main menu", "description", "context options", "opt inst", "info button"}) {
    // Comparing with a std::string compares the text; two const char pointers would compare
    // addresses.
    if (name == std::string("description") && globalSettings.displayKind == kTwoColour) continue;
    if (const Handle handle = GetHandle(name)) handle.Send(msg::kShow);
  }
}

int ShellScreen::RunMainLoop() {
  try {
    // The qualified name is needed: a plain RunMainLoop() would call this method again without
    // end. A return means QUIT, while the script's end arrives as ProgramExit with status 3.
    qlt::RunMainLoop();
  } catch (const pc::ProgramExit& exit) {
    return exit.status;
  }
  return 0;
}

// Opens the same question at the same place, reads the button's position and removes it again, so
// tests need no coordinates of their own.
Point AnswerButton(int x, int y, TextTable lines, bool yes) {
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "colors").As<ColorScheme>();
  auto* panel = Send(YesNoPanelProc, msg::kCreate, "warning", x, y, lines, 1, scheme, nullptr)
                    .As<YesNoPanel>();
  const auto* pair = static_cast<const OkCancelBar*>(panel->pair);
  const TextButton* button = yes ? pair->okButton : pair->cancelButton;
  // Copied out before the panel, and the button with it, is destroyed; the scheme the panel was
  // given goes after it.
  const Point middle{button->x + button->w / 2, button->y + button->h / 2};
  Send(YesNoPanelProc, msg::kDestroy, panel);
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  return middle;
}

}  // namespace qlt::testing
