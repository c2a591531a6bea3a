// The post-exercise panel and its button loop.
#include "records/post_exercise_panel.h"

#include <algorithm>

#include "core/clock.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "core/input_state.h"
#include "platform/graphics.h"
#include "records/progress_chart.h"
#include "records/reports.h"
#include "records/run_facts.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"
#include "toolkit/push_button.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

// Builds a modal panel of summary text above four buttons and runs it until the user leaves.
// Creation measures a throwaway text and button first, then places the panel and builds the real
// parts from its coordinates. Act takes events from the shared "action" input and asks the buttons
// in turn whether a press is theirs: REPORT and PROGRESS do their work and return to the loop,
// NEXT and EXIT end it with an answer. Messages other than create, show and act go to PanelProc.
constexpr int kMargin = 2;
constexpr int16_t kMiddleC = 60;

int16_t ReportAction() { return PrintActivityReport(); }
int16_t ProgressAction() { return ShowChart(CurrentExerciseNumber()); }
// EXIT and NEXT share this pause. Act does not read the 0; it tells the two apart by its own
// return value.
int16_t LeaveAction() {
  WaitSteady(10);
  return 0;
}

void BuildParts(PostExercisePanel* p, const char* const* lines, const ColorScheme* scheme) {
  p->text = AddPart(p, TextPanelProc, "warning message", p->x + p->bw + kMargin,
                    p->y + p->bw + kMargin, scheme, lines, nullptr);
  const Object* t = p->text;
  // Four buttons and three gaps of 2 share the text's width: a text 206 wide gives (206 - 6) / 4 =
  // 50.
  const int buttonW = (t->w - 6) / 4;
  const int buttonH = gfx::TextHeight("X") + 8;
  const int y = t->y + t->h + 2;
  int x = t->x;
  auto make = [&](const char* name, const char* label, ActionProc action) {
    Object* button =
        AddPart(p, PushButtonProc, name, x, y, buttonW, buttonH, label, scheme, action);
    x = button->x + button->w + 2;
    return button;
  };
  p->report = make("report", "REPORT", ReportAction);
  p->progress = make("progress", "PROGRESS", ProgressAction);
  p->exit = make("exit", "EXIT", LeaveAction);
  p->next = make("next", "NEXT", LeaveAction);
}

Answer Create(Target target, const Args& args) {
  auto* p = NewElement<PostExercisePanel>(target.name(), args);
  const auto* lines = args.Reference<const char* const>(2);
  const auto* scheme = args.Reference<const ColorScheme>(3);
  p->extra = args.Reference<void>(4);
  TakePanelColours(p, *scheme);
  // The size, from a throwaway text and button.
  Object* text =
      Send(TextPanelProc, msg::kCreate, "warning message", 0, 0, scheme, lines, nullptr).instance();
  // Only the height of this probe is used, so its width is passed as 0; the height must match
  // buttonH in BuildParts, or the panel would not fit its buttons.
  Object* probe = Send(PushButtonProc, msg::kCreate, "ok", 0, text->h, 0, gfx::TextHeight("X") + 8,
                       " OK ", scheme, nullptr)
                      .instance();
  p->w = static_cast<int16_t>(text->w + 2 * (p->bw + kMargin));
  // Besides text and button this counts two frames and three gaps of 2: above the text, between
  // text and buttons, and below the buttons.
  p->h = static_cast<int16_t>(text->h + probe->h + 2 * p->bw + 6);
  Send(PushButtonProc, msg::kDestroy, probe);
  Send(TextPanelProc, msg::kDestroy, text);
  // The size must be set before this call, and the parts are built in the callback because their
  // coordinates come from p->x and p->y.
  PlaceOnScreen(*p, [&] { BuildParts(p, lines, scheme); });
  return Answer(p);
}

void Show(const PostExercisePanel* p) {
  MouseHide();
  DrawPanel(p);
  MouseMoveTo(static_cast<int16_t>(p->next->x + 20), static_cast<int16_t>(p->next->y + 5));
  MouseShow();
}

bool Active(Object* button) { return Send(PushButtonProc, msg::kActiveQ, button).value() != 0; }

int16_t Act(PostExercisePanel* p) {
  const Handle input = GetHandle("action");
  for (;;) {
    input.Send(msg::kActMidi);
    const auto* state = input.As<const InputState>();
    const bool middleC = state->kind == kMidiNote && state->value == kMiddleC;
    const bool press = state->kind == kMousePress;
    // Middle C counts as NEXT wherever the pointer is; a mouse press has to be on the button.
    if (middleC || (press && Active(p->next))) {
      input.Send(msg::kReset);
      Send(PushButtonProc, msg::kAct, p->next);
      return 1;
    }
    if (press && Active(p->report)) {
      input.Send(msg::kReset);
      Send(PushButtonProc, msg::kAct, p->report);
      continue;
    }
    if (press && Active(p->progress)) {
      // The press is dropped before the action runs, because ShowChart reads the same "action"
      // input and would otherwise start with this old event.
      input.Send(msg::kReset);
      Send(PushButtonProc, msg::kAct, p->progress);
      continue;
    }
    if (press && Active(p->exit)) {
      input.Send(msg::kReset);
      Send(PushButtonProc, msg::kAct, p->exit);
      return -1;
    }
    // The handle is tested before it is asked, so the loop also works when no such control exists.
    if (const Handle volume = GetHandle("static control");
        press && volume && volume.Send(msg::kActiveQ).value() != 0) {
      volume.Send(msg::kAct);
      continue;
    }
    input.Send(msg::kReset);  // an event elsewhere is dropped
  }
}

}  // namespace

Answer PostExercisePanelProc(Message message, Target target, const Args& args) {
  // Create comes first because its target carries a name and not yet a panel that As could return.
  if (message == msg::kCreate) return Create(target, args);
  auto* p = target.As<PostExercisePanel>();
  if (message == msg::kShow) {
    Show(p);
    return 0;
  }
  if (message == msg::kAct) return Act(p);
  return PanelProc(message, target, args);
}

}  // namespace qlt
