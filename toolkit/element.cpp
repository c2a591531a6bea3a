// The base procedure of the screen elements.
#include "toolkit/element.h"

#include "toolkit/drawing.h"

namespace qlt {

Answer ElementProc(std::string_view message, Target target, const Args& /*args*/) {
  auto* e = target.As<Object>();
  if (message == "ACTIVE?") return ClickInside(e->x, e->y, e->w, e->h) ? 1 : 0;
  if (message == "DESTROY") {
    delete e;
    return 0;
  }
  return 0;
}

}  // namespace qlt
