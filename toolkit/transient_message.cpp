// Flashing a transient message.
#include "toolkit/transient_message.h"

#include "core/clock.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/graphics.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/message_panels.h"
#include "toolkit/mouse.h"
#include "toolkit/pop_up.h"
#include "toolkit/text_box.h"

namespace qlt {

Placement PlaceTransientMessage(int px, int py, int w, int h) {
  int x = px < w / 2 ? 2 : px - w / 2;
  if (x + w > gfx::GetMaxX() - 2) x = gfx::GetMaxX() - w;
  int y = py - h / 2;
  if (y + h > gfx::GetMaxY() - 2) y = gfx::GetMaxY() - h;
  // Nothing may be drawn above the screen: a message near the top starts two pixels below it.
  if (y < 0) y = 2;
  return Placement{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

Object* CreateTransientBox(const char* const* lines, int16_t good, int px, int py) {
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "colors").As<ColorScheme>();
  Object* box =
      Send(TextBoxProc, msg::kCreate, "transmessage", px, py, scheme, lines, nullptr).instance();
  const Placement place = PlaceTransientMessage(px, py, box->w, box->h);
  Send(TextBoxProc, msg::kDestroy, box);
  box = Send(TextBoxProc, msg::kCreate, "transmessage", place.x, place.y, scheme, lines, nullptr)
            .instance();
  int text = 0;
  int face = 1;
  if (globalSettings.displayKind == kSixteenColour) {
    text = good != 0 ? 0 : 14;
    face = good != 0 ? 10 : 4;
  }
  Send(TextBoxProc, msg::kNewFg, box, text);
  Send(TextBoxProc, msg::kNewBg, box, face);
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  return box;
}

void FlashTransientMessage(const char* const* lines, int16_t good) {
  const Handle input = GetHandle("action");
  {
    // The screen comes back and the box goes also when an exit unwinds through the flash.
    Object* box = CreateTransientBox(lines, good, input.instance->x, input.instance->y);
    const PopUp pop_up(TextBoxProc, box);
    HiddenMouse hidden;
    Send(TextBoxProc, msg::kShow, box);
    WaitSteady(50);
  }
  // A click made during the flash must not reach whatever is under the message.
  if (input.Send(msg::kActiveQ).value() != 0) {
    input.Send(msg::kAct);
    input.Send(msg::kReset);
  }
}

}  // namespace qlt
