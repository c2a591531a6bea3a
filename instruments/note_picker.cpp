// NotePicker: a staff and its two arrows; the picker draws nothing of its own.
#include "instruments/note_picker.h"

#include "instruments/note_picker_hold.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Builds one control out of a staff, two arrows and a label, and turns each message into messages
// to those four. The staff decides the note: steps and bounds are sent to it, and its answer is
// stored in the picker's note, so both hold the same value. "CREATE" has to come first, since
// later messages use the child pointers without testing them.
constexpr int kMargin = 2;

Answer Create(const char* name, const Args& args) {
  auto* p = NewElement<NotePicker>(name, args);
  const int16_t note = args.Word(2);
  p->label = TextArg(args, 3);
  const ColorScheme& scheme = SchemeArg(args, 4);
  p->action = args.Action(5);
  p->bw = 1;
  p->faceColour = scheme.panelBg;
  p->textColour = scheme.panelFg;
  p->frameColour = scheme.panelBc;
  p->pattern = scheme.panelPattern;

  // The staff comes first because the arrows and the label take their sizes and places from it.
  p->staff = Send(StaffViewProc, msg::kCreate, "staff", p->x, p->y, note, &scheme, nullptr)
                 .As<StaffView>();
  // Read back from the staff instead of copied from the argument, so the picker starts with the
  // note the staff really holds.
  p->note = static_cast<int16_t>(p->staff->index + kStaffLowestNote);
  // A staff 52 wide gives arrows 52 / 2 - 4 = 22 wide and 22 * 3 / 4 = 16 high, in whole numbers.
  const int aw = p->staff->w / 2 - 2 * kMargin;
  const int ah = aw * 3 / 4;
  const int arrowY = p->staff->y + p->staff->h + kMargin;
  p->upArrow = Send(ArrowButtonProc, msg::kCreate, "up arrow", p->x + p->bw + kMargin, arrowY, aw,
                    ah, static_cast<int>(ArrowDirection::Up), &scheme, nullptr)
                   .As<ArrowButton>();
  p->downArrow = Send(ArrowButtonProc, msg::kCreate, "down arrow", p->upArrow->x + aw + kMargin,
                      arrowY, aw, ah, static_cast<int>(ArrowDirection::Down), &scheme, nullptr)
                     .As<ArrowButton>();
  p->labelButton = Send(PushButtonProc, msg::kCreate, "label", p->upArrow->x, arrowY + ah + kMargin,
                        2 * aw + kMargin, 0, p->label.c_str(), &scheme, nullptr)
                       .As<PushButton>();
  Send(PushButtonProc, msg::kNewBg, p->labelButton, scheme.textBg);
  Send(PushButtonProc, msg::kNewFg, p->labelButton, scheme.textFg);
  p->w = p->staff->w;
  // From the picker's top to the label's bottom edge, using the height the button holds after its
  // creation; the height passed to it was 0.
  p->h = static_cast<int16_t>(p->labelButton->y + p->labelButton->h - p->y);
  return Answer(p);
}

void Show(const NotePicker* p) {
  HiddenMouse hidden;
  Send(StaffViewProc, msg::kShow, p->staff);
  Send(ArrowButtonProc, msg::kShow, p->upArrow);
  Send(ArrowButtonProc, msg::kShow, p->downArrow);
  Send(PushButtonProc, msg::kShow, p->labelButton);
}

// One semitone per step (the arrow's pressed look, then the staff's move and note) for as long
// as the button is held.
int16_t Act(NotePicker* p) {
  ArrowButton* arrow = nullptr;
  int16_t direction = 0;
  // The up arrow is asked first and keeps direction 0; the staff gets 1 for down.
  if (Send(ArrowButtonProc, msg::kActiveQ, p->upArrow).value() != 0) {
    arrow = p->upArrow;
  } else if (Send(ArrowButtonProc, msg::kActiveQ, p->downArrow).value() != 0) {
    arrow = p->downArrow;
    direction = 1;
  }
  if (arrow == nullptr) return p->note;
  // The step runs before the first wait, so even a short click moves the note once.
  RepeatWhileHeld([&] {
    Send(ArrowButtonProc, msg::kAct, arrow);
    p->note = Send(StaffViewProc, msg::kAct, p->staff, direction).word();
  });
  return p->note;
}

// A note equal to the bound, or a mode other than 0 and 1, leaves the staff untouched. With bound
// 48 and mode 0, a note of 45 is sent to the staff and 50 stays.
int16_t Update(NotePicker* p, int16_t bound, int16_t mode) {
  if ((mode == 0 && p->note < bound) || (mode == 1 && p->note > bound)) {
    p->note = Send(StaffViewProc, msg::kUpdate, p->staff, bound, mode).word();
  }
  return p->note;
}

}  // namespace

Answer NotePickerProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* p = target.As<NotePicker>();
  if (message == msg::kShow) {
    Show(p);
    return 0;
  }
  if (message == msg::kActiveQ) return ClickInside(p->x, p->y, p->w - 1, p->h - 1) ? 1 : 0;
  if (message == msg::kAct) return Act(p);
  if (message == msg::kUpdate) return Update(p, args.Word(0), args.Word(1));
  if (message == msg::kDestroy) {
    // The children go first, because their pointers are lost with the picker.
    Send(StaffViewProc, msg::kDestroy, p->staff);
    Send(ArrowButtonProc, msg::kDestroy, p->upArrow);
    Send(ArrowButtonProc, msg::kDestroy, p->downArrow);
    Send(PushButtonProc, msg::kDestroy, p->labelButton);
    delete p;
    return 0;
  }
  return 0;
}

}  // namespace qlt
