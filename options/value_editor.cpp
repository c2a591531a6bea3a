// ValueEditor: laid out from the number display's height, refitted onto the screen.
#include "options/value_editor.h"

#include <algorithm>

#include "instruments/note_picker_hold.h"
#include "options/editor_input.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"
#include "toolkit/screen_fit.h"

namespace qlt {
namespace {

// Builds a number between two arrows over an OK/CANCEL bar and runs it as a modal loop. Create
// limits the value and lays out the parts; Act then turns left presses into steps or an answer.
// StepBy is where the value changes after that, keeping the display and the change action in line
// with it.
constexpr int kMargin = 2;
constexpr int kArrowGap = 60;  // between an arrow and the number

// The parts at the editor's place, and the editor's size around them.
void Build(ValueEditor* e, const ColorScheme& scheme) {
  const int b = e->bw;
  // The number display's height, measured on a throwaway one.
  Object* measure = Send(IntegerFieldProc, msg::kCreate, "value field", 0, 0, &scheme, e->value,
                         e->minimum, e->maximum, nullptr)
                        .instance();
  const int hf = measure->h;
  // The real display cannot come first: its x depends on the arrow width, which is derived from
  // this height.
  Send(IntegerFieldProc, msg::kDestroy, measure);
  // Half as wide again as tall: a height of 10 gives arrows of 15 by 10.
  const int aw = hf * 3 / 2;
  const int ah = hf;
  const int left_x = e->x + b + kMargin;
  const int top_y = e->y + b + kMargin;
  e->leftArrow = AddPart<ArrowButton>(e, ArrowButtonProc, "up arrow", left_x, top_y, aw, ah,
                                      static_cast<int>(ArrowDirection::Left), &scheme, nullptr);
  e->display = AddPart<IntegerField>(e, IntegerFieldProc, "value field", left_x + aw + kArrowGap,
                                     top_y, &scheme, e->value, e->minimum, e->maximum, nullptr);
  Send(IntegerFieldProc, msg::kNewBw, e->display, 0);
  Send(IntegerFieldProc, msg::kNewBg, e->display, scheme.panelBg);
  Send(IntegerFieldProc, msg::kNewFg, e->display, scheme.sliderTextColour);
  // Read from the finished display, whose width is not known before.
  const int right_x = e->display->x + e->display->w + kArrowGap;
  e->rightArrow = AddPart<ArrowButton>(e, ArrowButtonProc, "down arrow", right_x, top_y, aw, ah,
                                       static_cast<int>(ArrowDirection::Right), &scheme, nullptr);
  e->bar = AddPart<OkCancelBar>(e, OkCancelBarProc, "ack panel", left_x, top_y + ah + kMargin,
                                right_x + aw - left_x, "   OK   ", " CANCEL ", &scheme, nullptr);
  // With border and margin both 2, the width is the bar's plus 8, and the height is arrow plus bar
  // plus 10: two borders and the margins above, between and below.
  e->w = static_cast<int16_t>(e->bar->w + 2 * (b + kMargin));
  e->h = static_cast<int16_t>(ah + e->bar->h + 2 * b + 3 * kMargin);
}

Answer Create(const char* name, const Args& args) {
  auto* e = NewElement<ValueEditor>(name, args);
  const int16_t value = args.Word(2);
  e->minimum = args.Word(3);
  // std::clamp needs ordered limits, so a maximum below the minimum is raised to it: 5 and 3
  // become 5 and 5.
  e->maximum = std::max(e->minimum, args.Word(4));
  const ColorScheme& scheme = SchemeArg(args, 5);
  e->changeAction = args.ChoiceAction(6);
  TakeListColours(e, scheme);
  e->bw = 2;
  // Kept as given, before limiting: for 150 with limits 1 to 99, OK answers 99 at once but CANCEL
  // answers 150.
  e->savedValue = value;
  e->value = std::clamp(value, e->minimum, e->maximum);
  // Build reads bw, the limits and the value, so they must be set by now.
  BuildOnScreen(*e, [&] { Build(e, scheme); });
  e->step = 1;
  return Answer(e);
}

// One step by `delta` within the limits; a value already at its limit sends and calls nothing.
void StepBy(ValueEditor* e, int delta) {
  // Added as int, so the sum cannot wrap before it is limited: 95 plus 10 with a maximum of 99
  // gives 99.
  const int moved =
      std::clamp(e->value + delta, static_cast<int>(e->minimum), static_cast<int>(e->maximum));
  if (moved == e->value) return;
  e->value = static_cast<int16_t>(moved);
  Send(IntegerFieldProc, msg::kUpdateValue, e->display, e->value);
  Send(IntegerFieldProc, msg::kShow, e->display);
  // Called last, when the new number is already stored and shown.
  if (e->changeAction != nullptr) e->changeAction(e->value);
}

void StepWhileHeld(ValueEditor* e, ArrowButton* arrow, int delta) {
  RepeatWhileHeld([&] {
    Send(ArrowButtonProc, msg::kAct, arrow);
    StepBy(e, delta);
  });
}

// Which part a left press landed on, if any: right presses, keys and MIDI notes reach none.
ArrowButton* ArrowHit(const ValueEditor* e) {
  if (Send(ArrowButtonProc, msg::kActiveQ, e->leftArrow).value() != 0) return e->leftArrow;
  if (Send(ArrowButtonProc, msg::kActiveQ, e->rightArrow).value() != 0) return e->rightArrow;
  return nullptr;
}

int16_t Act(ValueEditor* e) {
  for (;;) {
    bool handled = false;  // an arrow consumed the press
    if (HeldLeftPress()) {
      if (ArrowButton* arrow = ArrowHit(e)) {
        // The step is read at each press, so one set after creation takes effect.
        StepWhileHeld(e, arrow, arrow == e->leftArrow ? -e->step : e->step);
        handled = true;
      } else if (Send(OkCancelBarProc, msg::kActiveQ, e->bar).value() != 0) {
        const int16_t r = Send(OkCancelBarProc, msg::kAct, e->bar).word();
        // Any other answer from the bar leaves the editor open for the next press.
        if (r == 1) return e->display->value;
        if (r == -1) return e->savedValue;
      }
    }
    NextLeftPress(handled);
  }
}

}  // namespace

Answer ValueEditorProc(Message message, Target target, const Args& args) {
  // Handled before the cast below, because the target of a create message carries a name, not an
  // instance.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* e = target.As<ValueEditor>();
  if (message == msg::kActiveQ) return ClickInside(e->x, e->y, e->w - 1, e->h - 1) ? 1 : 0;
  if (message == msg::kAct) return Act(e);
  return PanelProc(message, target, args);
}

}  // namespace qlt
