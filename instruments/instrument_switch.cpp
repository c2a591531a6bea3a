// Changing the on-screen instrument.
#include "instruments/instrument_switch.h"

#include "core/handles.h"
#include "core/option_set_record.h"
#include "platform/graphics.h"
#include "toolkit/color_scheme.h"
#include "toolkit/mouse.h"

namespace qlt {

void SwitchInstrument(int16_t kind) {
  if (OptionSet* options = CurrentOptions()) {
    if (options->instrument == kind) return;  // the instrument already chosen stays as it is
    options->instrument = kind;
  }
  const Handle instrument = GetHandle("instrument");
  if (instrument) instrument.Send(msg::kUpdate, static_cast<int>(kind));
  // The piano and the guitar differ in size: what the old one covered goes back to desktop.
  if (const Handle background = GetHandle("background")) background.Send(msg::kClearInst);
  if (instrument) instrument.Send(msg::kShow);
}

void ClearInstrumentArea(int x, int y, int w, int h, int colour) {
  if (w <= 0 || h <= 0) return;
  HiddenMouse hidden;
  gfx::SetFillPattern(kDotsPattern, colour);
  gfx::Bar(x, y, x + w - 1, y + h - 1);
}

}  // namespace qlt
