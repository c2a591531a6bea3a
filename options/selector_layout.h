// What the pop-up selectors share: the gap between their parts, their list look and frame, and
// the wait for the next press between two rounds of a selector's modal loop.
#pragma once

#include <cstdint>

#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/mouse.h"

namespace qlt {

// 1 on the screens whose largest y is below 200 (the two-colour screen, where the scale dialog
// only just fits), else 2.
int16_t SelectorGap();

// Consumes the event held by the input object ("action") and waits for the next mouse press,
// which stays held. Keys and MIDI notes met on the way are consumed: a key leaves the pointer
// position as it was, so taking it as a press would repeat the previous click.
void WaitForNextPress();

// The look of the selection lists: listFg, listBg, listBc and listPattern of the scheme.
template <class Selector>
void TakeListLook(Selector& selector, const ColorScheme& scheme) {
  selector.fg = scheme.listFg;
  selector.bg = scheme.listBg;
  selector.bc = scheme.listBc;
  selector.pattern = scheme.listPattern;
}

// The selector's frame and face, drawn with the pointer hidden; its parts are drawn over them.
template <class Selector>
void DrawSelectorFrame(const Selector& s) {
  HiddenMouse hidden;
  FillFramed(s.x, s.y, s.w, s.h, s.bw, s.bg, s.bc, s.pattern);
}

}  // namespace qlt
