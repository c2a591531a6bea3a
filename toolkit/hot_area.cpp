// HotArea: a framed clickable rectangle without text or pressed look.
#include "toolkit/hot_area.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

Answer Create(const char* name, const Args& args) {
  auto* a = NewSizedElement<HotArea>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 4);
  a->action = args.Action(5);
  a->bg = scheme.controlBg;
  a->bc = scheme.controlBc;
  a->pattern = scheme.controlPattern;
  a->bw = 1;
  return Answer(a);
}

}  // namespace

Answer HotAreaProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* a = target.As<HotArea>();
  if (message == msg::kShow) {
    HiddenMouse hidden;
    FillFramed(a->x, a->y, a->w, a->h, a->bw, a->bg, a->bc, a->pattern);
    return 0;
  }
  // The owner decides when the event is consumed.
  if (message == msg::kAct) return a->action != nullptr ? a->action() : 0;
  if (SetPlace(message, a, args)) return 0;  // "new x", "new y"
  if (message == msg::kNewBw) {
    a->bw = args.Word(0);
    return 0;
  }
  if (message == msg::kNewBg) {
    a->bg = args.Word(0);
    return 0;
  }
  if (message == msg::kNewBc) {
    a->bc = args.Word(0);
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
