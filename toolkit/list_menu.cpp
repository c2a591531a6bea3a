// The list menu class.
#include "toolkit/list_menu.h"

#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/screen_fit.h"
#include "toolkit/text_button.h"

namespace qlt {
namespace {

// Builds, paints and runs a column of text buttons held in one items array. Creation counts the
// labels up to the null entry, then BuildItems makes the buttons and derives the list's size from
// them. DestroyItems undoes that, both before a rebuild at another place and when the list itself
// goes. Messages without a branch here end in ElementProc.
void DestroyItems(ListMenu* list) {
  for (int i = 0; i < list->count; ++i) {
    Send(TextButtonProc, msg::kDestroy, list->items[i]);
    list->items[i] = nullptr;
  }
}

ActionProc ItemAction(const ListMenu* list, int i) {
  return list->actions != nullptr ? list->actions[i] : nullptr;
}

// Items stacked from (x + 2m, y + 2m), each a clone of the one above so neighbours share a
// border line; the list's size follows from the first item.
void BuildItems(ListMenu* list, const ColorScheme* scheme) {
  const int16_t m = list->margin;
  list->items[0] = Send(TextButtonProc, msg::kCreate, "first item", list->x + 2 * m,
                        list->y + 2 * m, list->labels[0], scheme, ItemAction(list, 0))
                       .instance();
  Send(TextButtonProc, msg::kNewBw, list->items[0], 1);
  for (int i = 1; i < list->count; ++i) {
    // The next item is cloned from this one, so its box is first recomputed for its own label. The
    // last item has no successor and gets its refresh after the loop.
    Send(TextButtonProc, msg::kRefresh, list->items[i - 1]);
    Object* item =
        Send(TextButtonProc, msg::kClone, list->items[i - 1], list->labels[i]).instance();
    // "CLONE" is sent only the new label, so the item's own action is set here.
    static_cast<TextButton*>(item)->action = ItemAction(list, i);
    list->items[i] = item;
  }
  Send(TextButtonProc, msg::kRefresh, list->items[list->count - 1]);

  const Object* first = list->items[0];
  // Each item adds h - 1 because neighbours overlap by one border line: 3 items of height 12 with
  // m = 2 give innerH = 3 * 11 + 4 = 37 and h = 41.
  list->innerH = static_cast<int16_t>(list->count * (first->h - 1) + 2 * m);
  list->h = static_cast<int16_t>(list->innerH + 2 * m);
  list->innerW = static_cast<int16_t>(first->w + 2 * m);
  list->w = static_cast<int16_t>(list->innerW + 2 * m);
}

Answer Create(Target target, const Args& args) {
  auto* list = NewElement<ListMenu>(target.name(), args);
  const auto* scheme = args.Reference<const ColorScheme>(2);
  list->labels = args.Reference<const char* const>(3);
  list->actions = args.Reference<const ActionProc>(4);
  TakeListColours(list, *scheme);
  list->margin = gfx::GetMaxY() <= 199 ? 1 : 2;
  while (list->labels[list->count] != nullptr) {
    // Tested before the count grows, so 24 labels pass and a 25th throws. No item exists yet, so
    // freeing the list is enough.
    if (list->count == ListMenu::kMaxItems) {
      delete list;
      throw ProtocolError("a list menu holds at most 24 items");
    }
    ++list->count;
  }
  if (list->count == 0) {
    delete list;
    throw ProtocolError("a list menu needs at least one label");
  }
  BuildOnScreen(
      *list, [&] { BuildItems(list, scheme); }, [&] { DestroyItems(list); });
  return Answer(list);
}

void Show(const ListMenu* list) {
  HiddenMouse hidden;
  const int m = list->margin;
  gfx::SetFillSolid(list->bc);
  gfx::Bar(list->x, list->y, list->x + list->w, list->y + list->h);
  FillInset(list->x + m, list->y + m, list->innerW + 1, list->innerH + 1, 0, list->bg,
            list->pattern);
  for (int i = 0; i < list->count; ++i) Send(TextButtonProc, msg::kShow, list->items[i]);
}

// The first item that reports a hit ends the search, so at most one action runs per call; its
// answer is dropped in favour of the index.
int16_t Act(const ListMenu* list) {
  for (int i = 0; i < list->count; ++i) {
    if (Send(TextButtonProc, msg::kActiveQ, list->items[i]).value() != 0) {
      Send(TextButtonProc, msg::kAct, list->items[i]);
      return static_cast<int16_t>(i);
    }
  }
  return -1;
}

}  // namespace

Answer ListMenuProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target, args);
  auto* list = target.As<ListMenu>();
  if (message == msg::kShow) {
    Show(list);
    return 0;
  }
  if (message == msg::kAct) return Act(list);
  if (message == msg::kDestroy) {
    DestroyItems(list);
    delete list;
    return 1;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
