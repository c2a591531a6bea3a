// The layout shared by the OK and YES/NO panels.
#include "toolkit/panel_layout.h"

#include "platform/graphics.h"
#include "toolkit/screen_fit.h"
#include "toolkit/text_panel.h"

namespace qlt {

TextSize MeasureMessageText(const char* const* lines, const ColorScheme* scheme) {
  Object* text =
      Send(TextPanelProc, msg::kCreate, "warning message", 0, 0, scheme, lines, nullptr).instance();
  // The size is copied out first because the text object is gone after the destroy.
  const TextSize size{text->w, text->h};
  Send(TextPanelProc, msg::kDestroy, text);
  return size;
}

Object* CreateMessageText(Panel* panel, const char* const* lines, const ColorScheme* scheme,
                          bool alertColours) {
  // With bw 1 the edge is 3, the same amount the OK panel adds on each side of the measured text.
  const int edge = panel->bw + kPanelMargin;
  Object* text = AddPart(panel, TextPanelProc, "warning message", panel->x + edge, panel->y + edge,
                         scheme, lines, nullptr);
  if (alertColours) {
    Send(TextPanelProc, msg::kNewFg, text, scheme->alertFg);
    Send(TextPanelProc, msg::kNewBg, text, scheme->alertBg);
  }
  return text;
}

void PlaceOnScreen(Panel& panel, const std::function<void()>& build) {
  // The panel's w and h must be set by now. Ending exactly on the limit still fails FitsOnScreen:
  // with a maximum x of 639, w 100 and x 600, x becomes 539, the parts are built, then the refit
  // moves it to 537 and builds them again.
  if (panel.x + panel.w > gfx::GetMaxX()) panel.x = static_cast<int16_t>(gfx::GetMaxX() - panel.w);
  if (panel.y + panel.h > gfx::GetMaxY()) panel.y = static_cast<int16_t>(gfx::GetMaxY() - panel.h);
  BuildOnScreen(panel, build);
}

}  // namespace qlt
