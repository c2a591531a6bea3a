// TextBox: lines of text in a double frame.
#include "toolkit/text_box.h"

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Gap between the frames, and between the inner frame and the text.
constexpr int kGap = 2;

void Resize(TextBox* b) {
  b->count = CountLines(b->lines);
  const int th = gfx::TextHeight("X");
  b->innerH = static_cast<int16_t>((th + 1) * b->count + 2 * kGap);
  b->innerW = static_cast<int16_t>(gfx::TextWidth(b->count > 0 ? b->lines[0] : "") + 2 * kGap);
  b->h = static_cast<int16_t>(b->innerH + 2 * (kGap + b->bw));
  b->w = static_cast<int16_t>(b->innerW + 2 * (b->bw + kGap));
}

Answer Create(const char* name, const Args& args) {
  auto* b = NewElement<TextBox>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  b->lines = args.Reference<const char* const>(3);
  b->action = args.Action(4);
  TakeTextColours(b, scheme);
  b->frameBg = scheme.panelBg;
  b->frameBc = scheme.panelBc;
  b->framePattern = scheme.panelPattern;
  b->bw = 1;
  Resize(b);
  return Answer(b);
}

// The text area ends at (x + innerW, y + innerH): the inner frame's face shows one pixel to the
// right of it and below it.
void Refresh(const TextBox* b) {
  HiddenMouse hidden;
  if (b->pattern != nullptr) {
    gfx::SetFillPattern(b->pattern, b->bg);
  } else {
    gfx::SetFillSolid(b->bg);
  }
  gfx::Bar(b->x + 2 * b->bw + kGap, b->y + 2 * b->bw + kGap, b->x + b->innerW, b->y + b->innerH);
  const int th = gfx::TextHeight("X");
  gfx::SetColor(b->fg);
  for (int i = 0; i < b->count; ++i) {
    gfx::OutTextXY(b->x + b->bw + 2 * kGap, b->y + b->bw + 2 * kGap + i * (th + 1), b->lines[i]);
  }
}

void Show(const TextBox* b) {
  {
    HiddenMouse hidden;
    FillFramed(b->x, b->y, b->w, b->h, b->bw, b->frameBg, b->frameBc, b->framePattern);
    FillFramed(b->x + b->bw + kGap, b->y + b->bw + kGap, b->innerW, b->innerH, b->bw, b->bg,
               b->frameBc, b->framePattern);
  }
  Refresh(b);
}

}  // namespace

Answer TextBoxProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<TextBox>();
  if (message == msg::kShow) {
    Show(b);
    return 0;
  }
  if (message == msg::kRefresh) {
    Refresh(b);
    return 0;
  }
  if (message == msg::kUpdate) {
    b->lines = args.Reference<const char* const>(0);
    Resize(b);
    return 0;
  }
  if (message == msg::kAct) {
    ConsumeInputEvent();
    return b->action != nullptr ? b->action() : 0;
  }
  if (SetColour(message, b, args)) return 0;  // "new fg", "new bg", "new bc"
  if (message == msg::kDestroy) {
    delete b;
    return 1;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
