// ElementProc: the base procedure of the screen elements, for the messages an element that
// occupies its box answers alike. A class procedure handles its own messages and passes the rest
// on with `return ElementProc(message, target, args);`.
//
// Messages (ElementProc), arguments after the target:
//   "ACTIVE?"    -                 1 when the input object's position is inside (x, y, w, h)
//   "DESTROY"    -                 deletes the instance
// Every other message answers 0 and changes nothing.
//
// NewElement and NewSizedElement start a "CREATE": the instance at the arguments x, y (and of
// the size w, h that follow them).
#pragma once

#include "core/object.h"

namespace qlt {

Answer ElementProc(Message message, Target target, const Args& args);

template <class T>
T* NewElement(const char* name, const Args& args) {
  T* e = NewInstance<T>(name);
  e->x = args.Word(0);
  e->y = args.Word(1);
  return e;
}

template <class T>
T* NewSizedElement(const char* name, const Args& args) {
  T* e = NewElement<T>(name, args);
  e->w = args.Word(2);
  e->h = args.Word(3);
  return e;
}

}  // namespace qlt
