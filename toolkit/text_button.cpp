// TextButton: a label in a box sized to the label.
#include "toolkit/text_button.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"

namespace qlt {
namespace {

Answer Create(const char* name, const Args& args) {
  auto* b = NewLabelButton<TextButton>(name, args);
  b->action = args.Action(4);
  return Answer(b);
}

int16_t Act(TextButton* b) {
  return ActPressed(b, [b](int face, int ink) { DrawLabelBox(b, face, ink); });
}

}  // namespace

Answer TextButtonProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<TextButton>();
  if (message == msg::kClone) return CloneBelow(b, args);
  if (message == msg::kShow) {
    ShowLabelBox(b, b->bg, b->fg);
    return 0;
  }
  if (message == msg::kAct) return Act(b);
  if (message == msg::kShowInact) {
    Hatch(b->x, b->y, b->w, b->h, b->bw, b->bg);
    return 0;
  }
  if (SetColour(message, b, args)) return 0;  // "new fg", "new bg", "new bc"
  return LabelButtonProc(message, target, args);
}

}  // namespace qlt
