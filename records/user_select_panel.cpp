// The user selection panel.
#include "records/user_select_panel.h"

#include <array>
#include <utility>

#include "core/clock.h"
#include "core/handles.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/list_menu.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

// Builds a panel with a text part above a menu part and runs it until an entry is chosen. Creation
// stores both parts in the panel object, and the act message later reads the list from there. The
// choice travels back as a number: the entry's action returns its index, and Act hands on what the
// list answers.
constexpr int kMargin = 2;

// Each entry of the list answers its own index after a short pause.
template <int16_t I>
int16_t ChooseEntry() {
  WaitSteady(20);
  return I;
}

// An action is a plain function without data of its own, so each index needs its own instance of
// the template.
template <size_t... I>
constexpr std::array<ActionProc, sizeof...(I)> EntryActions(std::index_sequence<I...>) {
  return {ChooseEntry<static_cast<int16_t>(I)>...};
}

constexpr std::array<ActionProc, 12> kEntryActions = EntryActions(std::make_index_sequence<12>());

Answer Create(Target target, const Args& args) {
  auto* p = NewElement<UserSelectPanel>(target.name(), args);
  const auto* lines = args.Reference<const char* const>(2);
  const auto* entries = args.Reference<const char* const>(3);
  const auto* scheme = args.Reference<const ColorScheme>(4);
  p->extra = args.Reference<void>(5);
  TakePanelColours(p, *scheme);
  p->bw = 1;
  p->text = AddPart(p, TextPanelProc, "user name inst", p->x + p->bw + kMargin,
                    p->y + p->bw + kMargin, scheme, lines, nullptr);
  p->w = static_cast<int16_t>(p->text->w + 2 * (p->bw + kMargin));
  // A first menu is made only to learn its width, then destroyed; the real one can then be centred
  // under the text.
  Object* probe =
      Send(ListMenuProc, msg::kCreate, "name menu", 0, 0, scheme, entries, kEntryActions.data())
          .instance();
  const int listW = probe->w;
  Send(ListMenuProc, msg::kDestroy, probe);
  p->list = AddPart(p, ListMenuProc, "name menu", p->x + (p->w - listW) / 2,
                    p->text->y + p->text->h + 2, scheme, entries, kEntryActions.data());
  // The 6 is three gaps of 2: above the text, between the parts and below the list.
  p->h = static_cast<int16_t>(p->text->h + p->list->h + 6 + 2 * p->bw);
  return Answer(p);
}

int16_t Act(UserSelectPanel* p) {
  const Handle input = GetHandle("action");
  int16_t chosen = -1;
  do {
    input.Send(msg::kAct);
    if (Send(ListMenuProc, msg::kActiveQ, p->list).value() != 0) {
      input.Send(msg::kReset);
      chosen = Send(ListMenuProc, msg::kAct, p->list).word();
    } else {
      input.Send(msg::kReset);  // a press elsewhere, or a key: dropped
    }
  } while (chosen == -1);
  // Reached only with an index, since -1 keeps the loop going.
  return chosen;
}

}  // namespace

Answer UserSelectPanelProc(Message message, Target target, const Args& args) {
  // Must come first: on creation the target is still a name, not a panel.
  if (message == msg::kCreate) return Create(target, args);
  auto* p = target.As<UserSelectPanel>();
  if (message == msg::kAct) return Act(p);
  return PanelProc(message, target, args);
}

}  // namespace qlt
