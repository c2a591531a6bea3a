// TextPanel: lines of text in a single frame.
#include "toolkit/text_panel.h"

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Space between the border and the text.
constexpr int kPad = 2;

// Rows are one pixel apart; the width comes from the first line only.
Answer Create(const char* name, const Args& args) {
  auto* p = NewElement<TextPanel>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  // Only the pointer is kept, and every Refresh reads through it, so the table must outlive the
  // panel or be replaced by "UPDATE".
  p->lines = args.Reference<const char* const>(3);
  p->action = args.Action(4);
  TakeTextColours(p, scheme);
  p->bw = 1;
  p->count = CountLines(p->lines);
  // Refresh steps its rows by the same th + 1, so the two must change together. With a text height
  // of 8 and three lines, innerH is 9 * 3 + 4 = 31 and h is 33.
  const int th = gfx::TextHeight("X");
  const int innerH = (th + 1) * p->count + 2 * kPad;
  const int innerW = gfx::TextWidth(p->count > 0 ? p->lines[0] : "") + 2 * kPad;
  p->h = static_cast<int16_t>(innerH + 2 * p->bw);
  p->w = static_cast<int16_t>(innerW + 2 * p->bw);
  return Answer(p);
}

// Repaints only inside the border, which is enough after new lines, fg or bg; a new bc appears
// only through Show.
void Refresh(const TextPanel* p) {
  HiddenMouse hidden;
  FillInset(p->x, p->y, p->w, p->h, p->bw, p->bg, p->pattern);
  const int th = gfx::TextHeight("X");
  gfx::SetColor(p->fg);
  for (int i = 0; i < p->count; ++i) {
    gfx::OutTextXY(p->x + p->bw + kPad, p->y + p->bw + kPad + i * (th + 1), p->lines[i]);
  }
}

void Show(const TextPanel* p) {
  {
    // The block ends this HiddenMouse before Refresh makes its own.
    HiddenMouse hidden;
    SolidBox(p->x, p->y, p->w, p->h, p->bc);
  }
  Refresh(p);
}

}  // namespace

Answer TextPanelProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* p = target.As<TextPanel>();
  if (message == msg::kShow) {
    Show(p);
    return 0;
  }
  if (message == msg::kRefresh) {
    Refresh(p);
    return 0;
  }
  if (message == msg::kAct) {
    ConsumeInputEvent();
    return p->action != nullptr ? p->action() : 0;
  }
  if (message == msg::kUpdate) {
    // Refresh still loops to the count taken at creation: lines beyond it are not drawn, and a
    // shorter table would be read past its null entry.
    p->lines = args.Reference<const char* const>(0);
    return 0;
  }
  if (SetColour(message, p, args)) return 0;  // "new fg", "new bg", "new bc"
  if (message == msg::kDestroy) {
    delete p;
    return 1;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
