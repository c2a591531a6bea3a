// The degree editor of the scale dialog.
#include "options/degree_editor.h"

#include "options/selector_layout.h"
#include "theory/formula_tables.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"

namespace qlt {
namespace {

// Runs a column of twelve toggle buttons whose own states are the only record of the scale being
// edited. Create lays them out from a flag array, Act toggles the one that was hit, and Update
// brings them into line with another array. The caller's flags are read and never written, so a
// change is learnt from Act's answer and the items' states. Every message but "CREATE" needs a
// live editor as its target.
const int16_t* FlagsArg(const Args& args, size_t index) {
  const auto* flags = args.Reference<const int16_t>(index);
  if (flags == nullptr) throw ProtocolError("the degree editor needs twelve flags");
  return flags;
}

// Reduces any non-zero flag to 1, so that Update can compare it with an item's state.
int16_t State(int16_t flag) { return flag != 0 ? 1 : 0; }

Answer Create(const char* name, const Args& args) {
  auto* editor = NewElement<DegreeEditor>(name, args);
  const int16_t* flags = FlagsArg(args, 2);
  const ColorScheme& scheme = SchemeArg(args, 3);
  editor->extra = args.Reference<void>(4);
  TakeListLook(*editor, scheme);
  const int16_t edge = static_cast<int16_t>(editor->bw + SelectorGap());
  editor->items[0] = Send(ToggleButtonProc, msg::kCreate, "degree", editor->x + edge,
                          editor->y + edge, DegreeLabels[0], State(flags[0]), &scheme, nullptr)
                         .As<ToggleButton>();
  // Each item is cloned from the one before it, so item 0 must exist first. The clone message
  // carries only a label, hence the separate store of the state.
  for (size_t d = 1; d < editor->items.size(); ++d) {
    auto* item = Send(ToggleButtonProc, msg::kClone, editor->items[d - 1], DegreeLabels[d])
                     .As<ToggleButton>();
    item->state = State(flags[d]);
    editor->items[d] = item;
  }
  const ToggleButton* first = editor->items[0];
  editor->w = static_cast<int16_t>(first->w + 2 * edge);
  // Counts h - 1 rows per item plus one closing row, as for items that overlap by a row. With h =
  // 15 and edge = 3 this gives 12 * 14 + 6 + 1 = 175.
  editor->h = static_cast<int16_t>(12 * (first->h - 1) + 2 * edge + 1);
  return Answer(editor);
}

void Show(const DegreeEditor* editor) {
  DrawSelectorFrame(*editor);
  for (ToggleButton* item : editor->items) Send(ToggleButtonProc, msg::kShow, item);
}

int16_t Act(const DegreeEditor* editor) {
  for (size_t d = 0; d < editor->items.size(); ++d) {
    if (Send(ToggleButtonProc, msg::kActiveQ, editor->items[d]).value() != 0) {
      Send(ToggleButtonProc, msg::kAct, editor->items[d]);
      return static_cast<int16_t>(d);
    }
  }
  return -1;
}

void Update(const DegreeEditor* editor, const int16_t* flags) {
  for (size_t d = 0; d < editor->items.size(); ++d) {
    ToggleButton* item = editor->items[d];
    if (item->state == State(flags[d])) continue;
    Send(ToggleButtonProc, flags[d] != 0 ? msg::kSet : msg::kReset, item);
  }
}

}  // namespace

Answer DegreeEditorProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* editor = target.As<DegreeEditor>();
  if (message == msg::kShow) {
    Show(editor);
    return 0;
  }
  if (message == msg::kActiveQ) {
    // Tests the whole rectangle, border included, so a 1 here does not promise that Act finds an
    // item.
    return ClickInside(editor->x, editor->y, editor->w, editor->h) ? 1 : 0;
  }
  if (message == msg::kAct) return Act(editor);
  if (message == msg::kUpdate) {
    Update(editor, FlagsArg(args, 0));
    return 0;
  }
  if (message == msg::kDestroy) {
    // The items go first, while the editor that holds their pointers still exists.
    for (ToggleButton* item : editor->items) Send(ToggleButtonProc, msg::kDestroy, item);
    delete editor;
    return 0;
  }
  return 0;
}

}  // namespace qlt
