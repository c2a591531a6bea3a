// ElementProc: the base procedure of the screen elements, for the messages an element that
// occupies its box answers alike. A class procedure handles its own messages and passes the rest
// on with `return ElementProc(message, target, args);`.
//
// Messages (ElementProc), arguments after the target:
//   "ACTIVE?"    -                 1 when the input object's position is inside (x, y, w, h)
//   "DESTROY"    -                 deletes the instance
// Every other message answers 0 and changes nothing.
#pragma once

#include "core/object.h"

namespace qlt {

Answer ElementProc(std::string_view message, Target target, const Args& args);

}  // namespace qlt
