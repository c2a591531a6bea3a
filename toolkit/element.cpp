// The base procedure of the screen elements.
#include "toolkit/element.h"

#include "toolkit/drawing.h"

namespace qlt {

Answer ElementProc(Message message, Target target, const Args& /*args*/) {
  auto* e = target.As<Object>();
  if (message == msg::kActiveQ) return ClickInside(e->x, e->y, e->w, e->h) ? 1 : 0;
  if (message == msg::kDestroy) {
    delete e;
    return 0;
  }
  return 0;
}

}  // namespace qlt
