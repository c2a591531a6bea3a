// FramedButton: a PushButton inside a panel frame.
#include "toolkit/framed_button.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// The frame is 2 pixels of face plus the border around the inner button.
int16_t FrameWidth(const FramedButton* f) { return static_cast<int16_t>(2 + f->bw); }

Answer Create(const char* name, const Args& args) {
  auto* f = NewSizedElement<FramedButton>(name, args);
  const char* label = args.Text(4);
  const ColorScheme& scheme = SchemeArg(args, 5);
  f->action = args.Action(6);
  TakePanelColours(f, scheme);
  f->bw = 1;
  const int16_t frame = FrameWidth(f);
  const int innerW = f->w - 2 * frame;
  const int innerH = f->h - 2 * frame;
  f->inner = Send(PushButtonProc, msg::kCreate, "button", f->x + frame, f->y + frame, innerW,
                  innerH, label, &scheme, f->action)
                 .As<PushButton>();
  // A label too large for the inner button made it grow: the frame grows with it.
  if (f->inner->w > innerW) f->w = static_cast<int16_t>(f->inner->w + 2 * frame);
  if (f->inner->h > innerH) f->h = static_cast<int16_t>(f->inner->h + 2 * frame);
  return Answer(f);
}

void Show(const FramedButton* f) {
  {
    HiddenMouse hidden;
    FillFramed(f->x, f->y, f->w, f->h, f->bw, f->bg, f->bc, f->pattern);
  }
  Send(PushButtonProc, msg::kShow, f->inner);
}

}  // namespace

Answer FramedButtonProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* f = target.As<FramedButton>();
  if (message == msg::kShow) {
    Show(f);
    return 0;
  }
  if (message == msg::kAct) return Send(PushButtonProc, msg::kAct, f->inner);
  if (message == msg::kDestroy) {
    Send(PushButtonProc, msg::kDestroy, f->inner);
    delete f;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
