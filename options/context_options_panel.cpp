// The context options panel's class procedure.
#include "options/context_options_panel.h"

#include "core/option_set_record.h"
#include "toolkit/button_look.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"
#include "toolkit/push_button.h"
#include "toolkit/text_table.h"

namespace qlt {
namespace {

// Fills a panel with a stack of push buttons that is replaced on every update. Update drops the
// old buttons and divides the height among the new labels. Act passes a press to the button hit,
// runs the panel's action and sets the exercise up again. The fields items and itemCount must
// agree, since Act sends messages to the slots below the count.
constexpr int kMargin = 2;

void DestroyItems(ContextOptionsPanel* panel) {
  DestroyParts(panel);
  // Cleared so that Act finds no pointers to destroyed buttons.
  panel->items = {};
  panel->itemCount = 0;
}

Answer Create(const char* name, const Args& args) {
  auto* panel = NewSizedElement<ContextOptionsPanel>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 4);
  panel->panelAction = args.Action(5);
  TakePanelColours(panel, scheme);
  panel->bw = 1;
  return Answer(panel);
}

// The buttons share the panel's inside, one pixel apart, each bw x bh.
int16_t Update(ContextOptionsPanel* panel, TextTable labels, const ActionProc* actions) {
  DestroyItems(panel);
  const int16_t n = CountLines(labels);
  // The old buttons are already gone at this point, so a refused label table leaves the panel
  // empty.
  if (n > ContextOptionsPanel::kMaxItems) {
    throw ProtocolError("the context options panel holds at most 6 items");
  }
  // Returns before the division by n below.
  if (n == 0) return 0;
  const int b = panel->bw;
  // With h 100, b 1 and three labels this is (100 - 2 - 2 - 4) / 3 = 30; the 2 pixels left over
  // stay at the bottom.
  const int bh = (panel->h - 2 * b - (n - 1) - 2 * kMargin) / n;
  const int bw = panel->w - 2 * (b + kMargin);
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "colors").As<ColorScheme>();
  int y = panel->y + b + kMargin;
  for (int i = 0; i < n; ++i) {
    const ActionProc action = actions != nullptr ? actions[i] : nullptr;
    auto* item = AddPart<PushButton>(panel, PushButtonProc, labels[i], panel->x + b + kMargin, y,
                                     bw, bh, labels[i], scheme, action);
    panel->items[i] = item;
    panel->itemCount = static_cast<int16_t>(i + 1);
    y = item->y + item->h + 1;
  }
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  return n;
}

int16_t Act(ContextOptionsPanel* panel) {
  for (int i = 0; i < panel->itemCount; ++i) {
    if (Send(PushButtonProc, msg::kActiveQ, panel->items[i]).value() != 0) {
      Send(PushButtonProc, msg::kAct, panel->items[i]);
      break;
    }
  }
  // Runs whether or not a button was hit, and before the set-up below, so that the exercise sees
  // what the action changed.
  const int16_t answer = panel->panelAction != nullptr ? panel->panelAction() : 0;
  // The options may have changed: the exercise is set up with them again (which also gives the
  // panel its items anew).
  SetUpCurrentExercise();
  return answer;
}

}  // namespace

Answer ContextOptionsPanelProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* panel = target.As<ContextOptionsPanel>();
  if (message == msg::kUpdate) {
    return Update(panel, args.Reference<const char* const>(0), args.Reference<const ActionProc>(1));
  }
  if (message == msg::kActiveQ) {
    return ClickInside(panel->x, panel->y, panel->w - 1, panel->h - 1) ? 1 : 0;
  }
  if (message == msg::kAct) return Act(panel);
  if (message == msg::kReset) {
    DestroyItems(panel);
    return 0;
  }
  return PanelProc(message, target, args);
}

}  // namespace qlt
