// Panel: the base of the framed pop-ups built from parts (the OK/cancel bar, the message panels,
// the help viewer, the editors, the user and post-exercise panels). A panel keeps its parts in the
// order they were added: it shows them over its frame and destroys them with itself. A variant
// names its parts in its own fields as well, handles its own messages and passes the rest on to
// PanelProc.
//
// Messages (PanelProc), arguments after the target:
//   "SHOW"       -                 with the pointer hidden: the frame in bc, the face inside
//                                  the border in bg and the pattern, then every part's "SHOW"
//   "DESTROY"    -                 destroys the parts, frees the instance
//   "ACTIVE?" and every other message go on to ElementProc.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/handles.h"
#include "core/object.h"

namespace qlt {

struct Panel : Object {
  int16_t bw = 1;
  int16_t fg = 0;
  int16_t bg = 0;
  int16_t bc = 0;
  const uint8_t* pattern = nullptr;
  const void* extra = nullptr;  // kept, not used
  std::vector<Handle> parts;    // in the order added
};

Answer PanelProc(Message message, Target target, const Args& args);

// Creates a part through its class's "CREATE" and adds it to the panel: AddPart<PushButton>(
// panel, PushButtonProc, "ok", x, y, ...). Answers the new part.
template <class T = Object, class... A>
T* AddPart(Panel* panel, ClassProc proc, const char* name, A&&... args) {
  Object* part = Send(proc, msg::kCreate, name, std::forward<A>(args)...).instance();
  panel->parts.push_back(Handle{proc, part});
  return static_cast<T*>(part);
}

// The frame, the face and the parts, as "SHOW" draws them; the caller hides the pointer.
void DrawPanel(const Panel* panel);

// Destroys the parts and forgets them, so that the panel can be built again elsewhere.
void DestroyParts(Panel* panel);

// BuildOnScreen (toolkit/screen_fit.h) for a panel: build() adds the parts at the panel's place
// and sizes it; while it does not fit it is moved, its parts destroyed and built again.
void BuildOnScreen(Panel& panel, const std::function<void()>& build);

}  // namespace qlt
