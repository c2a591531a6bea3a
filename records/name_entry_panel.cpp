// The name entry panel.
#include "records/name_entry_panel.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/handles.h"
#include "core/input_state.h"
#include "platform/graphics.h"
#include "records/user_names.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/edit_field.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/panel_layout.h"
#include "toolkit/screen_fit.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

// Stacks instructions, a text field and a button bar into one panel, then runs a loop of its own
// that gives input to the bar or to the field until one of them finishes. Creation places each
// part from the measured size of the one above it, and the panel's own size follows last. What the
// user typed is trimmed and copied out only when the panel was not cancelled.
constexpr int kMargin = 2;

void BuildParts(NameEntryPanel* p, const char* initial, const char* const* lines,
                const ColorScheme* scheme) {
  p->text = AddPart(p, TextPanelProc, "instructions", p->x + p->bw + kMargin,
                    p->y + p->bw + kMargin, scheme, lines, nullptr);
  const Object* t = p->text;
  // A throwaway field, made only to learn its width, so that the real one can be centred: with
  // text 200 wide and a field 170 wide it starts 15 to the right of the text.
  Object* probe =
      Send(EditFieldProc, msg::kCreate, "text field", 0, 0, "", kNameLength + 1, scheme, nullptr)
          .instance();
  const int fieldW = probe->w;
  Send(EditFieldProc, msg::kDestroy, probe);
  p->field = AddPart(p, EditFieldProc, "text field", t->x + (t->w - fieldW) / 2,
                     t->y + t->h + kMargin, initial, kNameLength, scheme, nullptr);
  p->bar = AddPart(p, OkCancelBarProc, "ack panel", t->x, p->field->y + p->field->h + kMargin, t->w,
                   "   OK   ", " CANCEL ", scheme, nullptr);
  // Border and margin count on both sides: with 2 and 2, a bar 200 wide makes a panel 208 wide.
  p->w = static_cast<int16_t>(p->bar->w + 2 * (p->bw + kMargin));
  p->h = static_cast<int16_t>(p->bar->y + p->bar->h + p->bw + kMargin - p->y);
}

Answer Create(Target target, const Args& args) {
  auto* p = NewElement<NameEntryPanel>(target.name(), args);
  const char* initial = args.Text(2);
  const auto* lines = args.Reference<const char* const>(3);
  const auto* scheme = args.Reference<const ColorScheme>(4);
  p->extra = args.Reference<void>(5);
  TakeListColours(p, *scheme);
  // Set before the parts are built, because BuildParts takes their positions and the panel's size
  // from it.
  p->bw = 2;
  BuildOnScreen(*p, [&] { BuildParts(p, initial, lines, scheme); });
  return Answer(p);
}

int16_t Act(NameEntryPanel* p, char* result) {
  const Handle input = GetHandle("action");
  const auto* state = input.As<const InputState>();
  int16_t r = 0;
  bool done = false;
  while (!done) {
    // Only a press waiting to be taken reaches the bar (the press that opened the panel has
    // been taken and must not press CANCEL or OK).
    const bool press = state->pending != -1 && state->kind == kMousePress;
    if (press && Send(OkCancelBarProc, msg::kActiveQ, p->bar).value() != 0) {
      r = Send(OkCancelBarProc, msg::kAct, p->bar).word();
      // Only 1 and -1 end the loop; after another answer the press is reset, so that it is not
      // offered to the bar again.
      done = r == 1 || r == -1;
      if (!done) input.Send(msg::kReset);
      continue;
    }
    if (press) input.Send(msg::kReset);  // a press beside the bar is dropped
    // Ending in the field leaves r at 0, which counts as accepting the name, just as OK does.
    done = Send(EditFieldProc, msg::kAct, p->field).value() == 1;
  }
  if (r != -1) {
    const std::string name = TrimRight(static_cast<const EditField*>(p->field)->text());
    if (name.empty()) {
      // A name of spaces alone trims to nothing and counts as CANCEL; the caller's buffer is left
      // untouched.
      r = -1;
    } else if (result != nullptr) {
      // At most kNameLength bytes and the NUL are written, which is what kNameBufferBytes holds.
      const size_t n = std::min<size_t>(name.size(), kNameLength);
      std::memcpy(result, name.data(), n);
      result[n] = '\0';
    }
  }
  return r;
}

}  // namespace

Answer NameEntryPanelProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target, args);
  auto* p = target.As<NameEntryPanel>();
  if (message == msg::kActiveQ) return ClickInside(p->x, p->y, p->w - 1, p->h - 1) ? 1 : 0;
  // The argument arrives as const text but is written to, so the caller must pass a writable
  // buffer, or null to get the answer alone.
  if (message == msg::kAct)
    return Act(p, args.Text(0) != nullptr ? const_cast<char*>(args.Text(0)) : nullptr);
  return PanelProc(message, target, args);
}

}  // namespace qlt
