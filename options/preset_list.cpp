// The preset list of the scale dialog.
#include "options/preset_list.h"

#include <span>

#include "core/option_set_record.h"
#include "options/selector_layout.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"

namespace qlt {
namespace {

// Marks an item without touching the input object (a check box's "ACT" would consume the
// event).
void Mark(CheckBox* item) {
  // An item already marked is left alone, so marking it twice sends neither the value update nor
  // the redraw again.
  if (item->state == 1) return;
  Send(CheckBoxProc, msg::kUpdateValue, item);
  Send(CheckBoxProc, msg::kActiveShow, item);
}

void Unmark(const PresetList* list) {
  for (CheckBox* item : list->items) Send(CheckBoxProc, msg::kReset, item);
}

// Goes on after a match, so presets with the same twelve degrees are all marked. It only adds
// marks: callers run Unmark first, except Create, whose boxes are new.
void MarkMatching(const PresetList* list, std::span<const int16_t> degrees) {
  for (int row = 0; row < list->count; ++row) {
    if (PresetMatches(ScalePresets[static_cast<size_t>(row)], degrees)) {
      Mark(list->items[static_cast<size_t>(row)]);
    }
  }
}

// Only a null pointer can be detected here; the caller must supply at least twelve flags, since
// the span's length is assumed.
std::span<const int16_t> FlagsArg(const Args& args, size_t index) {
  const auto* flags = args.Reference<const int16_t>(index);
  if (flags == nullptr) throw ProtocolError("the preset list needs twelve flags");
  return {flags, 12};
}

Answer Create(const char* name, const Args& args) {
  auto* list = NewElement<PresetList>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  list->extra = args.Reference<void>(3);
  TakeListLook(*list, scheme);
  const int16_t edge = static_cast<int16_t>(list->bw + SelectorGap());
  list->items[0] = Send(CheckBoxProc, msg::kCreate, "major", list->x + edge, list->y + edge,
                        ScalePresets[0].label, &scheme, nullptr)
                       .As<CheckBox>();
  for (size_t row = 1; row < list->items.size(); ++row) {
    // Each row is cloned from the one just above it, not from the first, so the rows form a chain
    // and must be made in order.
    list->items[row] =
        Send(CheckBoxProc, msg::kClone, list->items[row - 1], ScalePresets[row].label)
            .As<CheckBox>();
  }
  const CheckBox* first = list->items[0];
  list->w = static_cast<int16_t>(first->w + 2 * edge);
  // Neighbouring rows share a one-pixel line, so each adds its height less 1 and the last line is
  // added back once. Fourteen rows 12 high with an edge of 3 give 14 * 11 + 6 + 1 = 161.
  list->h = static_cast<int16_t>(list->count * (first->h - 1) + 2 * edge + 1);
  if (const OptionSet* options = CurrentOptions()) MarkMatching(list, options->scaleDegrees);
  return Answer(list);
}

void Show(const PresetList* list) {
  DrawSelectorFrame(*list);
  for (CheckBox* item : list->items) Send(CheckBoxProc, msg::kShow, item);
}

int16_t Act(const PresetList* list, const Args& args) {
  auto* target = args.Reference<int16_t>(0);
  if (target == nullptr) throw ProtocolError("the preset list needs a target for its flags");
  for (int row = 0; row < list->count; ++row) {
    CheckBox* item = list->items[static_cast<size_t>(row)];
    if (Send(CheckBoxProc, msg::kActiveQ, item).value() == 0) continue;
    // The event has to be consumed here because Mark deliberately leaves the input object alone.
    ConsumeInputEvent();
    const ScalePreset& preset = ScalePresets[static_cast<size_t>(row)];
    // The caller's flags are overwritten before the marks are renewed, because MarkMatching
    // compares the rows with them.
    for (size_t d = 0; d < preset.degrees.size(); ++d) target[d] = preset.degrees[d];
    Unmark(list);
    MarkMatching(list, {target, 12});
    return static_cast<int16_t>(row);
  }
  // Row 0 is a real answer, so a miss needs a value of its own.
  return -1;
}

}  // namespace

Answer PresetListProc(Message message, Target target, const Args& args) {
  // Handled before the target is read as an instance, since at creation it supplies only the name.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* list = target.As<PresetList>();
  if (message == msg::kShow) {
    Show(list);
    return 0;
  }
  if (message == msg::kAct) return Act(list, args);
  if (message == msg::kReset) {
    Unmark(list);
    return 0;
  }
  if (message == msg::kUpdate) {
    Unmark(list);
    MarkMatching(list, FlagsArg(args, 0));
    return 0;
  }
  if (message == msg::kDestroy) {
    // The list holds its boxes by plain pointer, so deleting it would not free them; they are
    // destroyed while the pointers can still be read.
    for (CheckBox* item : list->items) Send(CheckBoxProc, msg::kDestroy, item);
    delete list;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
