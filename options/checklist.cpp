// The checklist of included items.
#include "options/checklist.h"

#include <algorithm>

#include "options/selector_layout.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/message_panels.h"
#include "toolkit/screen_fit.h"

namespace qlt {
namespace {

// Builds and runs a column of check boxes over an OK/CANCEL pair. Create copies the caller's flags
// into working, and BuildParts places the boxes and the pair and derives the list's size from
// them. Update carries the working flags to the boxes, Act carries presses back into working, and
// only an accepted OK copies working to the target. The arrays items and working share one index,
// so box i stands for label i and flag i.
void DestroyParts(Checklist* list) {
  for (int i = 0; i < list->count; ++i) {
    Send(CheckBoxProc, msg::kDestroy, list->items[static_cast<size_t>(i)]);
    list->items[static_cast<size_t>(i)] = nullptr;
  }
  Send(OkCancelBarProc, msg::kDestroy, list->pair);
  list->pair = nullptr;
}

void BuildParts(Checklist* list, const char* const* labels, const ColorScheme& scheme) {
  const int16_t g = SelectorGap();
  const int16_t edge = static_cast<int16_t>(list->bw + g);
  list->items[0] = Send(CheckBoxProc, msg::kCreate, "first item", list->x + edge, list->y + edge,
                        labels[0], &scheme, nullptr)
                       .As<CheckBox>();
  // Only the first box is given a position and a scheme; each later one is cloned from the box
  // before it, so they must be built in order.
  for (int i = 1; i < list->count; ++i) {
    list->items[static_cast<size_t>(i)] =
        Send(CheckBoxProc, msg::kClone, list->items[static_cast<size_t>(i - 1)], labels[i])
            .As<CheckBox>();
  }
  const CheckBox* first = list->items[0];
  // Neighbouring boxes share one pixel row: three boxes 16 high take 3 * 15 + 1 = 46.
  const int16_t itemsH = static_cast<int16_t>(list->count * (first->h - 1) + 1);
  // The pair is as wide as the items, but never so narrow that OK would lie over CANCEL.
  const int16_t buttonW = TextBoxWidth(" CANCEL ", TextMargin()) + 2;
  const int16_t pairW = std::max<int16_t>(first->w, static_cast<int16_t>(2 * buttonW + 2 * 3 + 2));
  list->pair = Send(OkCancelBarProc, msg::kCreate, "ack panel", list->x + edge,
                    list->y + edge + itemsH + g, pairW, "   OK   ", " CANCEL ", &scheme, nullptr)
                   .As<OkCancelBar>();
  list->w = static_cast<int16_t>(pairW + 2 * edge);
  // The three gaps lie above the boxes, between them and the pair, and below the pair. With three
  // boxes 16 high, a pair 20 high, bw 1 and g 4, the height is 45 + 20 + 2 + 12 + 1 = 80.
  list->h =
      static_cast<int16_t>(list->count * (first->h - 1) + list->pair->h + 2 * list->bw + 3 * g + 1);
}

Answer Create(const char* name, const Args& args) {
  const auto* labels = args.Reference<const char* const>(2);
  const auto* flags = args.Reference<const int16_t>(3);
  if (labels == nullptr || labels[0] == nullptr || flags == nullptr) {
    throw ProtocolError("a checklist needs labels and their flags");
  }
  auto* list = NewElement<Checklist>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 4);
  list->extra = args.Reference<void>(5);
  TakeListLook(*list, scheme);
  while (labels[list->count] != nullptr) {
    if (list->count == Checklist::kMaxItems) {
      // No boxes exist yet, so freeing the list alone is enough.
      delete list;
      throw ProtocolError("a checklist holds at most 24 items");
    }
    list->working[static_cast<size_t>(list->count)] = flags[list->count] != 0 ? 1 : 0;
    ++list->count;
  }
  BuildParts(list, labels, scheme);
  // The size is known only after the parts are built, and the parts were placed from the list's
  // old x and y, so a move means building them again.
  if (!FitsOnScreen(list->x, list->y, list->w, list->h) &&
      RefitOnScreen(list->x, list->y, list->w, list->h)) {
    DestroyParts(list);
    BuildParts(list, labels, scheme);
  }
  return Answer(list);
}

void Update(const Checklist* list) {
  for (int i = 0; i < list->count; ++i) {
    CheckBox* item = list->items[static_cast<size_t>(i)];
    // Marks but never unmarks: a box already on is skipped, so a repeated update leaves it as it
    // is.
    if (list->working[static_cast<size_t>(i)] != 0 && item->state == 0) {
      Send(CheckBoxProc, msg::kUpdateValue, item);
      Send(CheckBoxProc, msg::kActiveShow, item);
    }
  }
}

void Show(const Checklist* list) {
  DrawSelectorFrame(*list);
  for (int i = 0; i < list->count; ++i) {
    Send(CheckBoxProc, msg::kShow, list->items[static_cast<size_t>(i)]);
  }
  Send(OkCancelBarProc, msg::kShow, list->pair);
  Update(list);
}

bool AnySelected(const Checklist* list) {
  for (int i = 0; i < list->count; ++i) {
    if (list->working[static_cast<size_t>(i)] != 0) return true;
  }
  return false;
}

const char* const kNoneSelected[] = {
    " Sorry, there must be at     ", " least one active selection. ",
    " Your changes have been      ", " ignored.                    ",
    "                             ", nullptr};

// One round per press, until OK or CANCEL.
int16_t Act(Checklist* list, const Args& args) {
  auto* target = args.Reference<int16_t>(0);
  if (target == nullptr) throw ProtocolError("a checklist needs a target for its flags");
  for (;;) {
    for (int i = 0; i < list->count; ++i) {
      CheckBox* item = list->items[static_cast<size_t>(i)];
      if (Send(CheckBoxProc, msg::kActiveQ, item).value() != 0) {
        // At most one box is handled per press; its answer becomes the flag at the same index.
        list->working[static_cast<size_t>(i)] = Send(CheckBoxProc, msg::kAct, item).word();
        break;
      }
    }
    if (Send(OkCancelBarProc, msg::kActiveQ, list->pair).value() != 0) {
      const int16_t answer = Send(OkCancelBarProc, msg::kAct, list->pair).word();
      if (answer == 1) {
        if (AnySelected(list) || list->atLeastOne == 0) {
          for (int i = 0; i < list->count; ++i) target[i] = list->working[static_cast<size_t>(i)];
        } else {
          ShowMessage(kNoneSelected);
        }
      }
      // A refused OK still returns 1 here, with the target unchanged; an answer of 0 keeps the
      // loop going for another press.
      if (answer != 0) return answer;
    }
    WaitForNextPress();
  }
}

}  // namespace

Answer ChecklistProc(Message message, Target target, const Args& args) {
  // Creation is handled first because its target is a name, not yet a Checklist to convert.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* list = target.As<Checklist>();
  if (message == msg::kAtLeastOne) {
    list->atLeastOne = args.Word(0) != 0 ? 1 : 0;
    return 0;
  }
  if (message == msg::kShow) {
    Show(list);
    return 0;
  }
  if (message == msg::kAct) return Act(list, args);
  if (message == msg::kReset) {
    // The working flags are cleared along with the boxes, or the next Update would mark them
    // again.
    for (int i = 0; i < list->count; ++i) {
      Send(CheckBoxProc, msg::kReset, list->items[static_cast<size_t>(i)]);
      list->working[static_cast<size_t>(i)] = 0;
    }
    return 0;
  }
  if (message == msg::kUpdate) {
    Update(list);
    return 0;
  }
  if (message == msg::kDestroy) {
    DestroyParts(list);
    delete list;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
