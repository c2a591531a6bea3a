// Instrument colours from a scheme of their own.
#include "instruments/instrument_colours.h"

#include "toolkit/color_scheme.h"

namespace qlt {

// Makes a temporary colour scheme, copies the instrument values out of it and destroys it, so
// callers get a plain value with nothing to free.
InstrumentColours ReadInstrumentColours() {
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "colors").As<ColorScheme>();
  InstrumentColours colours;
  colours.frame = scheme->instrumentFrameColour;
  // Copies the pointer only, so the pattern's bytes have to outlive the scheme destroyed below.
  colours.framePattern = scheme->instrumentFramePattern;
  colours.keyDown = scheme->keyDownColour;
  colours.whiteKey = scheme->whiteKeyColour;
  colours.blackKey = scheme->blackKeyColour;
  colours.mark = scheme->instrumentMarkColour;
  colours.correct = scheme->correctColour;
  colours.wrong = scheme->wrongColour;
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  return colours;
}

}  // namespace qlt
