// The context options panel: its buttons fill the panel, and a click runs one item and then sets
// the exercise up again.
#include <gtest/gtest.h>

#include "core/handles.h"
#include "options/context_options_panel.h"
#include "options/option_set.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/push_button.h"

namespace qlt {
namespace {

using testing::ToolkitScreen;

// Sends the context options panel its messages from creation to destruction, checking where the
// buttons land and which functions a click runs. NewPanel makes an empty panel, kUpdate fills it
// from a label list and an action list matched by index, and kAct works on whatever lies under the
// screen's pointer. The counters are globals that outlive a panel, so they have to be zeroed
// before the message being measured.
int itemRuns[4] = {};
int panelRuns = 0;
int panelSetups = 0;
// The actions are called without arguments, so each item needs its own function to know its slot
// in itemRuns. The 5 differs from PanelAction's 9, which shows whose result comes back.
template <int I>
int16_t Item() {
  ++itemRuns[I];
  return 5;
}
int16_t PanelAction() {
  ++panelRuns;
  return 9;
}
void CountSetUp() { ++panelSetups; }

const char* const kFour[] = {" One               ", " Two               ", " Three             ",
                             " Four              ", nullptr};
const ActionProc kFourActions[] = {Item<0>, Item<1>, Item<2>, Item<3>, nullptr};

ContextOptionsPanel* NewPanel(ToolkitScreen& screen, int h, ActionProc action = nullptr) {
  return Send(ContextOptionsPanelProc, msg::kCreate, "context options", 458, 79, 171, h,
              screen.scheme(), action)
      .As<ContextOptionsPanel>();
}

TEST(ContextOptionsPanel, ButtonsShareThePanelOnePixelApart) {
  ToolkitScreen screen;
  for (int h : {75, 100}) {
    SCOPED_TRACE(h);
    ContextOptionsPanel* panel = NewPanel(screen, h);
    EXPECT_EQ(panel->itemCount, 0);
    EXPECT_EQ(Send(ContextOptionsPanelProc, msg::kUpdate, panel, kFour, kFourActions).value(), 4);
    // Three one-pixel gaps and six more pixels come off the height, and the division drops the
    // remainder: 75 gives 66 / 4 = 16, 100 gives 91 / 4 = 22.
    const int bh = (h - 2 - 3 - 4) / 4;
    for (int i = 0; i < 4; ++i) {
      const PushButton* item = panel->items[i];
      EXPECT_EQ(item->x, 458 + 3);
      EXPECT_EQ(item->y, 79 + 3 + i * (bh + 1));
      EXPECT_EQ(item->w, 171 - 6);
      EXPECT_EQ(item->h, bh);
      EXPECT_EQ(item->label, kFour[i]);
      EXPECT_STREQ(item->name, kFour[i]);
    }
    // A second UPDATE replaces the buttons; RESET removes them.
    const char* const two[] = {kFour[0], kFour[1], nullptr};
    // The null label ends the list, so the two further actions in kFourActions add no buttons.
    EXPECT_EQ(Send(ContextOptionsPanelProc, msg::kUpdate, panel, two, kFourActions).value(), 2);
    EXPECT_EQ(panel->items[1]->h, (h - 2 - 1 - 4) / 2);
    Send(ContextOptionsPanelProc, msg::kReset, panel);
    EXPECT_EQ(panel->itemCount, 0);
    const char* const none[] = {nullptr};
    EXPECT_EQ(Send(ContextOptionsPanelProc, msg::kUpdate, panel, none, nullptr).value(), 0);
    EXPECT_EQ(panel->itemCount, 0);
    Send(ContextOptionsPanelProc, msg::kDestroy, panel);
  }
}

TEST(ContextOptionsPanel, MoreThanSixItemsIsACallerError) {
  ToolkitScreen screen;
  ContextOptionsPanel* panel = NewPanel(screen, 100);
  const char* const seven[] = {"a", "b", "c", "d", "e", "f", "g", nullptr};
  EXPECT_THROW(Send(ContextOptionsPanelProc, msg::kUpdate, panel, seven, nullptr), ProtocolError);
  Send(ContextOptionsPanelProc, msg::kDestroy, panel);
}

TEST(ContextOptionsPanel, ActRunsTheItemThenThePanelActionThenTheSetUp) {
  ToolkitScreen screen;
  auto* config = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  config->exerciseSetup = CountSetUp;
  // The panel is never handed the option set; this handle is how CountSetUp comes within its
  // reach.
  SetHandle("config", Handle{OptionSetProc, config});
  struct Case {
    int x, y;
    ActionProc panelAction;
    int item;  // -1: none
    int answer;
  };
  // Items of (75 - 9) / 4 = 16 pixels from y 82, 17 apart.
  const Case cases[] = {
      {470, 90, nullptr, 0, 0},
      {470, 82 + 17 * 2 + 5, PanelAction, 2, 9},
      {459, 90, PanelAction, -1, 9},  // the frame: no item, the rest still runs
  };
  for (const Case& c : cases) {
    ContextOptionsPanel* panel = NewPanel(screen, 75, c.panelAction);
    Send(ContextOptionsPanelProc, msg::kUpdate, panel, kFour, kFourActions);
    Send(ContextOptionsPanelProc, msg::kShow, panel);
    // Zeroed after kUpdate and kShow, so the counts below belong to kAct alone.
    for (int& runs : itemRuns) runs = 0;
    panelRuns = 0;
    panelSetups = 0;
    screen.SetPointer(c.x, c.y);
    ASSERT_EQ(Send(ContextOptionsPanelProc, msg::kActiveQ, panel).value(), 1);
    // Item 0 returns 5, yet without a panel action the answer is 0: an item's own result is not
    // passed on.
    EXPECT_EQ(Send(ContextOptionsPanelProc, msg::kAct, panel).value(), c.answer);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(itemRuns[i], i == c.item ? 1 : 0) << i;
    EXPECT_EQ(panelRuns, c.panelAction != nullptr ? 1 : 0);
    EXPECT_EQ(panelSetups, 1);
    Send(ContextOptionsPanelProc, msg::kDestroy, panel);
  }
  // The "config" handle must go before the option set it points to is destroyed.
  ClearHandles();
  SetHandle("action", Handle{InputObjectProc, screen.input()});
  Send(OptionSetProc, msg::kDestroy, config);
}

}  // namespace
}  // namespace qlt
