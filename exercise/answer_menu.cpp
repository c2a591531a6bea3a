// The answer menu of the identity exercises.
#include "exercise/answer_menu.h"

#include <algorithm>

#include "options/selector_layout.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"

namespace qlt {
namespace {

// The items stand this far inside the border; the menu's size allows for it on every screen.
constexpr int16_t kGap = 2;

// Builds the menu from the full label list: rows[i] keeps the label index of the i-th included
// item and items[i] its button, so Act can answer with the label's own index.
Answer Create(const char* name, const Args& args) {
  auto* menu = NewElement<AnswerMenu>(name, args);
  const int16_t maxHeight = args.Word(2);
  const ColorScheme& scheme = SchemeArg(args, 3);
  menu->included = args.Reference<const int16_t>(4);
  menu->labels = args.Reference<const char* const>(5);
  menu->action = args.ChoiceAction(6);
  menu->extra = args.Reference<void>(7);
  if (menu->included == nullptr || menu->labels == nullptr) {
    delete menu;
    throw ProtocolError("an answer menu needs labels and their flags");
  }
  TakeListLook(*menu, scheme);
  for (int16_t row = 0; menu->labels[row] != nullptr; ++row) {
    // The limit counts labels, included or not: a 25th label throws even when its flag is 0.
    if (row == AnswerMenu::kMaxRows) {
      delete menu;
      throw ProtocolError("an answer menu offers at most 24 rows");
    }
    // Flags 1, 0, 1 give rows 0, 2 and a count of 2.
    if (menu->included[row] != 0) menu->rows[static_cast<size_t>(menu->count++)] = row;
  }
  // No item exists to take a size from, so the menu becomes a small square; with count 0, Show and
  // Act have no buttons to visit.
  if (menu->count == 0) {
    menu->w = static_cast<int16_t>(4 + 2 * menu->bw);
    menu->h = menu->w;
    return Answer(menu);
  }

  const int16_t edge = static_cast<int16_t>(menu->bw + kGap);
  // Only the first button is created in full; its size sets the grid and the others are cloned
  // from their predecessor.
  menu->items[0] = Send(ChoiceButtonProc, msg::kCreate, "first item", menu->x + edge,
                        menu->y + edge, menu->labels[menu->rows[0]], &scheme, menu->action)
                       .As<ChoiceButton>();
  const ChoiceButton* first = menu->items[0];
  const int16_t itemW = first->w;
  const int16_t itemH = first->h;
  const int16_t r = AnswerMenuRowsPerColumn(menu->count, maxHeight, menu->bw, itemH);
  menu->rowsPerColumn = r;
  for (int16_t i = 1; i < menu->count; ++i) {
    auto* item = Send(ChoiceButtonProc, msg::kClone, menu->items[static_cast<size_t>(i - 1)],
                      menu->labels[menu->rows[static_cast<size_t>(i)]])
                     .As<ChoiceButton>();
    Send(ChoiceButtonProc, msg::kNewX, item, menu->x + edge + (i / r) * itemW);
    // Items fill a column downwards before the next one starts: with r = 3, item 4 stands in
    // column 1, row 1. The step of itemH - 1 makes neighbours share one pixel line.
    Send(ChoiceButtonProc, msg::kNewY, item, menu->y + edge + (i % r) * (itemH - 1));
    menu->items[static_cast<size_t>(i)] = item;
  }
  // Rounds the column count up: 7 items at 4 per column give 6 / 4 + 1 = 2 columns. The 4 is kGap
  // on both sides.
  menu->w = static_cast<int16_t>(((menu->count - 1) / r + 1) * itemW + 4 + 2 * menu->bw);
  menu->h = static_cast<int16_t>(r * (itemH - 1) + 4 + 2 * menu->bw);
  return Answer(menu);
}

void Show(const AnswerMenu* menu) {
  DrawSelectorFrame(*menu);
  for (int16_t i = 0; i < menu->count; ++i) {
    Send(ChoiceButtonProc, msg::kShow, menu->items[static_cast<size_t>(i)]);
  }
}

// Answers the label index of the first active button after running its action, or -1 when none is
// active.
int16_t Act(const AnswerMenu* menu) {
  for (int16_t i = 0; i < menu->count; ++i) {
    ChoiceButton* item = menu->items[static_cast<size_t>(i)];
    if (Send(ChoiceButtonProc, msg::kActiveQ, item).value() != 0) {
      const int16_t row = menu->rows[static_cast<size_t>(i)];
      Send(ChoiceButtonProc, msg::kAct, item, row);
      return row;
    }
  }
  return -1;
}

}  // namespace

int16_t AnswerMenuRowsPerColumn(int16_t n, int16_t maxHeight, int16_t border, int16_t itemH) {
  int16_t r = 0;
  if (n <= 3) {
    r = n;
  } else if (n == 4) {
    r = 2;
  } else if (n <= 12) {
    r = static_cast<int16_t>((n + 1) / 2);  // 5-6: 3, 7-8: 4, 9-10: 5, 11-12: 6
  } else {
    r = itemH > 0 ? static_cast<int16_t>((maxHeight - 2 * (border + SelectorGap())) / itemH) : n;
  }
  // Create divides by this result, so it must be at least 1; the inner max keeps the clamp's
  // bounds in order when n is 0.
  return std::clamp<int16_t>(r, 1, std::max<int16_t>(n, 1));
}

ChoiceButton* AnswerMenuItemOfRow(const AnswerMenu* menu, int16_t row) {
  for (int16_t i = 0; i < menu->count; ++i) {
    if (menu->rows[static_cast<size_t>(i)] == row) return menu->items[static_cast<size_t>(i)];
  }
  return nullptr;
}

Answer AnswerMenuProc(Message message, Target target, const Args& args) {
  // Handled before As, which throws when the target carries only a name.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* menu = target.As<AnswerMenu>();
  if (message == msg::kShow) {
    Show(menu);
    return 0;
  }
  if (message == msg::kAct) return Act(menu);
  if (message == msg::kDestroy) {
    // The menu owns its buttons, so they go first; the labels and flags it points to are left
    // alone.
    for (int16_t i = 0; i < menu->count; ++i) {
      Send(ChoiceButtonProc, msg::kDestroy, menu->items[static_cast<size_t>(i)]);
    }
    delete menu;
    return 1;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
