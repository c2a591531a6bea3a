// The pull-down protocol.
#include "toolkit/pull_down.h"

#include "core/handles.h"
#include "core/input_state.h"
#include "toolkit/list_menu.h"
#include "toolkit/pop_up.h"

namespace qlt {
namespace {

bool PressHeld(const Handle& input) {
  const auto* state = input.As<const InputState>();
  return state->pending == 0 && state->kind == kMousePress;
}

}  // namespace

int16_t PullDown(const char* name, int x, int y, const ColorScheme* scheme,
                 const char* const* labels, const ActionProc* actions, PullDownKind kind) {
  const Handle input = GetHandle("action");
  auto* list = Send(ListMenuProc, msg::kCreate, name, x, y, scheme, labels, actions).As<ListMenu>();
  // The list paints one pixel row and column beyond its size; the saved area covers them.
  const PopUp pop_up(ListMenuProc, list);
  Send(ListMenuProc, msg::kShow, list);
  int16_t chosen = -1;
  for (;;) {
    input.Send(msg::kAct);
    if (Send(ListMenuProc, msg::kActiveQ, list).value() == 0) break;
    const int16_t hit = Send(ListMenuProc, msg::kAct, list).word();
    if (hit >= 0) chosen = hit;
    if (kind == PullDownKind::SingleShot) break;
    // An event on the frame reached no item; it is dropped so the next one decides. An item
    // consumed its own event, so a press held now came while its action ran (the click that
    // closed a pop-up the action opened) and decides next, here or in the caller. A key held
    // then is dropped: it carries the position of the click before it, on the item just run.
    if (hit < 0 || !PressHeld(input)) input.Send(msg::kReset);
  }
  return chosen;
}

}  // namespace qlt
