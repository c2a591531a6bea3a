// The background panel's class procedure.
#include "app/background_panel.h"

#include "core/handles.h"
#include "instruments/instrument_switch.h"
#include "platform/graphics.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {

// Handles the messages sent to the background object. kCreate comes first because its target
// carries a name and not yet an object; it copies the area, colours and action out of the
// arguments, so later messages need only the object itself. Messages not handled here go on to
// ElementProc.
Answer BackgroundPanelProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) {
    auto* self = NewSizedElement<BackgroundPanel>(target.name(), args);
    self->unusedReference = args.Reference<const void>(4);
    self->unusedValue1 = args.Word(5);
    self->unusedValue2 = args.Word(6);
    self->areaX = args.Word(7);
    self->areaY = args.Word(8);
    self->areaW = args.Word(9);
    self->areaH = args.Word(10);
    const ColorScheme* scheme = args.Reference<const ColorScheme>(11);
    self->deskColour = scheme->deskColour;
    self->spareColour1 = scheme->spareColour1;
    self->lineColour = scheme->instrumentFrameColour;
    self->action = args.Action(12);
    return Answer(self);
  }
  auto* self = target.As<BackgroundPanel>();
  if (message == msg::kShow) {
    HiddenMouse hidden;
    const Handle menu = GetHandle("main menu");
    // The row y + h is the first one below the menu bar. While no menu is registered the value is
    // 23, so both lines fall on the same row.
    const int bottom = menu ? menu.instance->y + menu.instance->h : 23;
    gfx::SetLineStyle(gfx::LineStyle::Solid);
    gfx::SetColor(self->lineColour);
    // The last column is x + w - 1, so the line stays inside the object's width.
    gfx::Line(self->x, 23, self->x + self->w - 1, 23);
    gfx::Line(self->x, bottom, self->x + self->w - 1, bottom);
    return 0;
  }
  if (message == msg::kAct) return self->action != nullptr ? self->action() : 0;
  if (message == msg::kClearInst) {
    ClearInstrumentArea(self->areaX, self->areaY, self->areaW, self->areaH, self->deskColour);
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
