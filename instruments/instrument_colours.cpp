// Instrument colours from a scheme of their own, and the waits for the mouse button's release.
#include "instruments/instrument_colours.h"

#include "core/handles.h"
#include "toolkit/color_scheme.h"
#include "toolkit/mouse.h"

namespace qlt {

InstrumentColours ReadInstrumentColours() {
  auto* scheme = Send(ColorSchemeProc, "CREATE", "colors").As<ColorScheme>();
  InstrumentColours colours;
  colours.frame = scheme->instrumentFrameColour;
  colours.framePattern = scheme->instrumentFramePattern;
  colours.keyDown = scheme->keyDownColour;
  colours.whiteKey = scheme->whiteKeyColour;
  colours.blackKey = scheme->blackKeyColour;
  colours.mark = scheme->instrumentMarkColour;
  colours.correct = scheme->correctColour;
  colours.wrong = scheme->wrongColour;
  Send(ColorSchemeProc, "DESTROY", scheme);
  return colours;
}

void WaitForButtonRelease() {
  const Handle input = GetHandle("action");
  if (!input) {
    WaitForMouseRelease();
    return;
  }
  // Each ask is a poll of the mouse driver, which yields while nothing changes.
  while (input.Send("BUTTON DOWN").value() != 0) {
  }
}

void WaitForMouseRelease() {
  while (MouseButtonDown(2) != 0) {
  }
}

}  // namespace qlt
