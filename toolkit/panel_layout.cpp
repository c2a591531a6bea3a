// The layout shared by the OK and YES/NO panels.
#include "toolkit/panel_layout.h"

#include "platform/graphics.h"
#include "toolkit/screen_fit.h"
#include "toolkit/text_panel.h"

namespace qlt {

TextSize MeasureMessageText(const char* const* lines, const ColorScheme* scheme) {
  Object* text = Send(TextPanelProc, "CREATE", "warning message", 0, 0, scheme, lines, nullptr)
                     .instance();
  const TextSize size{text->w, text->h};
  Send(TextPanelProc, "DESTROY", text);
  return size;
}

Object* CreateMessageText(const Object& panel, int bw, const char* const* lines,
                          const ColorScheme* scheme, bool alertColours) {
  Object* text = Send(TextPanelProc, "CREATE", "warning message", panel.x + bw + kPanelMargin,
                      panel.y + bw + kPanelMargin, scheme, lines, nullptr)
                     .instance();
  if (alertColours) {
    Send(TextPanelProc, "new fg", text, scheme->alertFg);
    Send(TextPanelProc, "new bg", text, scheme->alertBg);
  }
  return text;
}

void PlaceOnScreen(Object& panel, const std::function<void()>& build,
                   const std::function<void()>& destroy) {
  if (panel.x + panel.w > gfx::GetMaxX()) panel.x = static_cast<int16_t>(gfx::GetMaxX() - panel.w);
  if (panel.y + panel.h > gfx::GetMaxY()) panel.y = static_cast<int16_t>(gfx::GetMaxY() - panel.h);
  BuildOnScreen(panel, build, destroy);
}

}  // namespace qlt
