// CheckBox: a box with a tick and a label.
#include "toolkit/check_box.h"

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Sized like a TextButton, widened by the tick box and the margins around it.
Answer Create(const char* name, const Args& args) {
  // This already sets the margin, text box, height and a width for the label alone; only the width
  // is replaced below.
  auto* b = NewLabelButton<CheckBox>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 3);
  b->action = args.Action(4);
  b->state = 0;
  b->onColour = scheme.onColour;
  b->offColour = scheme.offColour;
  const int th = gfx::TextHeight("X");
  // Bars include their end pixel, so the outlined box is one larger each way: text height 8 gives
  // tickH 7 and tickW 14, drawn as 15 x 8.
  b->tickH = static_cast<int16_t>(th - 1);
  b->tickW = static_cast<int16_t>(2 * th - 2);
  // With tickW 14, text 40 wide, margin 2 and border 1, this is 14 + 44 + 2 + 8 = 68.
  b->w = static_cast<int16_t>(b->tickW + b->boxW + 2 * b->bw + 4 * b->margin);
  return Answer(b);
}

int BoxX(const CheckBox* b) { return b->x + b->bw + b->margin; }
int BoxY(const CheckBox* b) { return b->y + b->bw + b->margin; }

// The inside of the box in the on or off colour, with the tick when on.
void ShowBox(const CheckBox* b) {
  HiddenMouse hidden;
  const int bx = BoxX(b);
  const int by = BoxY(b);
  gfx::SetFillSolid(b->state == 1 ? b->onColour : b->offColour);
  // Staying one pixel inside keeps the outline drawn by Show, and the fill erases an earlier tick,
  // so the off state needs no more drawing.
  gfx::Bar(bx + 1, by + 1, bx + b->tickW - 1, by + b->tickH - 1);
  if (b->state != 1) return;
  gfx::SetColor(b->bc);
  // Both strokes end at this low point. With tickW 14 and tickH 7 it is (4, 5) from the box's
  // corner, reached from (2, 3) and (11, 2).
  const int bottomX = bx + b->tickW / 3;
  const int bottomY = by + b->tickH - 2;
  gfx::Line(bx + 2, by + b->tickH / 2, bottomX, bottomY);
  gfx::Line(bx + b->tickW - 3, by + 2, bottomX, bottomY);
}

void Show(const CheckBox* b) {
  HiddenMouse hidden;
  const int bx = BoxX(b);
  const int by = BoxY(b);
  SolidBox(b->x, b->y, b->w, b->h, b->bc);
  FillInset(b->x, b->y, b->w, b->h, b->bw, b->bg, nullptr);
  gfx::SetFillSolid(b->bc);
  // A solid block in the border colour; ShowBox then fills its inside, which leaves a one-pixel
  // outline.
  gfx::Bar(bx, by, bx + b->tickW, by + b->tickH);
  ShowBox(b);
  DrawLabel(b->x + b->bw + 3 * b->margin + b->tickW, by, b->label, b->fg);
}

int16_t Act(CheckBox* b) {
  ConsumeInputEvent();
  // The flip relies on state being 0 or 1. It comes before the action, so the action sees the new
  // state and the box already redrawn.
  b->state = static_cast<int16_t>(1 - b->state);
  ShowBox(b);
  return b->action != nullptr ? b->action() : b->state;
}

}  // namespace

Answer CheckBoxProc(Message message, Target target, const Args& args) {
  // Creation comes first because there is no instance to convert the target to yet.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<CheckBox>();
  if (message == msg::kClone) return CloneBelow(b, args);
  if (message == msg::kShow) {
    Show(b);
    return 0;
  }
  if (message == msg::kActiveShow) {
    ShowBox(b);
    return 0;
  }
  if (message == msg::kAct) return Act(b);
  if (message == msg::kReset) {
    // An unticked box is left alone, so clearing a whole list redraws just the ticked ones.
    if (b->state == 1) {
      b->state = 0;
      ShowBox(b);
    }
    return 0;
  }
  if (message == msg::kUpdateValue) {
    b->state = static_cast<int16_t>(1 - b->state);
    return 0;
  }
  if (message == msg::kUpdateText) {
    b->label = TextArg(args, 0);
    return 0;
  }
  if (SetPlace(message, b, args)) return 0;   // "new x", "new y"
  if (SetColour(message, b, args)) return 0;  // "new fg", "new bg", "new bc"
  return ElementProc(message, target, args);
}

}  // namespace qlt
