// The base procedure of the framed pop-ups built from parts.
#include "toolkit/panel.h"

#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/screen_fit.h"

namespace qlt {

void DrawPanel(const Panel* panel) {
  FillFramed(panel->x, panel->y, panel->w, panel->h, panel->bw, panel->bg, panel->bc,
             panel->pattern);
  // Parts are shown in the order they were added, so a later part paints over an earlier one, as
  // the OK button does over the message text.
  for (const Handle& part : panel->parts) part.Send(msg::kShow);
}

void DestroyParts(Panel* panel) {
  for (const Handle& part : panel->parts) part.Send(msg::kDestroy);
  // The handles refer to destroyed parts by now; if they stayed, a rebuild would append to them
  // and the next show would reach dead objects.
  panel->parts.clear();
}

void BuildOnScreen(Panel& panel, const std::function<void()>& build) {
  BuildOnScreen(static_cast<Object&>(panel), build, [&panel] { DestroyParts(&panel); });
}

Answer PanelProc(Message message, Target target, const Args& args) {
  auto* panel = target.As<Panel>();
  if (message == msg::kShow) {
    HiddenMouse hidden;
    DrawPanel(panel);
    return 0;
  }
  if (message == msg::kDestroy) DestroyParts(panel);  // ElementProc then frees the panel
  return ElementProc(message, target, args);
}

}  // namespace qlt
