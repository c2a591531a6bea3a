// How the options menus open an editor: at the last click, over the saved screen, shown, and
// given the next event when that event lands on it; closed and destroyed afterwards.
#pragma once

#include "core/handles.h"
#include "core/object.h"
#include "toolkit/pop_up.h"

namespace qlt {

// Where a pop-up chosen by a click opens: the input object's last position.
inline Object* ClickPlace() { return GetHandle("action").instance; }

// Shows the editor, waits for the next event and, when it lands on the editor, runs `act`
// (which sends "ACT" and takes its answer). Answers whether the editor acted. The event that
// missed the editor stays pending for the menu that opened it.
template <class Act>
bool OpenEditor(ClassProc proc, Object* editor, Act act) {
  const PopUp pop_up(proc, editor);
  Send(proc, msg::kShow, editor);
  const Handle input = GetHandle("action");
  if (input) input.Send(msg::kAct);
  if (Send(proc, msg::kActiveQ, editor).value() == 0) return false;
  act();
  return true;
}

}  // namespace qlt
