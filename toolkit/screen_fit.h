// Keeping pop-ups on the screen: the refit that moves a pop-up left or up when it reaches the
// right or bottom edge, shared by lists, message panels and the help viewer.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

// True when the rectangle ends before the screen's largest coordinates (x + w < maxX and
// y + h < maxY): the pop-up fits where it is.
bool FitsOnScreen(int x, int y, int w, int h);

// Moves a pop-up that does not fit: x = maxX - w - 2 when it reaches the right edge,
// y = maxY - h - 2 when it reaches the bottom, negative values 0. Answers whether it moved.
bool RefitOnScreen(int16_t& x, int16_t& y, int w, int h);

// Builds a pop-up's parts at its place (`build` also sizes the pop-up) and, while it does not
// fit, moves it as RefitOnScreen does, destroys the parts and builds them again there. A pop-up
// larger than the screen stays at the origin.
template <class Build, class Destroy>
void BuildOnScreen(Object& popUp, Build build, Destroy destroy) {
  for (;;) {
    build();
    if (FitsOnScreen(popUp.x, popUp.y, popUp.w, popUp.h)) return;
    int16_t x = popUp.x;
    int16_t y = popUp.y;
    if (!RefitOnScreen(x, y, popUp.w, popUp.h)) return;
    destroy();
    popUp.x = x;
    popUp.y = y;
  }
}

}  // namespace qlt
