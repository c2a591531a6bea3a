// The layout the pop-up panels share: the panel colours and frame, the message text inside the
// frame, measuring that text, and placing the panel so that it stays on the screen.
#pragma once

#include <cstdint>
#include <functional>

#include "core/object.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/panel.h"

namespace qlt {

// Space between a panel's frame and its parts, and between the parts.
constexpr int kPanelMargin = 2;

struct TextSize {
  int16_t w = 0;
  int16_t h = 0;
};

// The size of the text panel the lines make, measured on a throwaway one.
TextSize MeasureMessageText(const char* const* lines, const ColorScheme* scheme);

// The text panel "warning message", added to the panel inside its frame's corner, in the alert
// colours when asked, else in the text colours.
Object* CreateMessageText(Panel* panel, const char* const* lines, const ColorScheme* scheme,
                          bool alertColours);

// A panel of known size that reaches past the screen's largest coordinates is moved back to
// end on them; then build() makes its parts. While it is still not on the screen and can be
// moved, it is moved on and its parts made again (the old ones destroyed first).
void PlaceOnScreen(Panel& panel, const std::function<void()>& build);

}  // namespace qlt
