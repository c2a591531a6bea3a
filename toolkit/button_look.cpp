// Shared sizing and drawing pieces of the button and field classes.
#include "toolkit/button_look.h"

#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/graphics.h"

namespace qlt {

// Reads creation arguments, measures text boxes and paints the plain boxes and labels that the
// header's templates combine into whole buttons. The painting functions do not hide the mouse
// pointer themselves, so callers keep a HiddenMouse alive around them.
int16_t TextMargin() { return globalSettings.displayKind == kTwoColour ? 1 : 2; }

void SolidBox(int x, int y, int w, int h, int colour) {
  if (w <= 0 || h <= 0) return;
  gfx::SetFillSolid(colour);
  // Bar includes both corners, hence the - 1: x 10 with w 5 fills columns 10 to 14.
  gfx::Bar(x, y, x + w - 1, y + h - 1);
}

void DrawLabel(int x, int y, const std::string& text, int colour) {
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, text.c_str());
}

void DrawFaceAndLabel(int x, int y, int w, int h, int face, int ink, const std::string& text,
                      int textX, int textY) {
  SolidBox(x, y, w, h, face);
  DrawLabel(textX, textY, text, ink);
}

const ColorScheme& SchemeArg(const Args& args, std::size_t index) {
  const ColorScheme* scheme = args.Reference<const ColorScheme>(index);
  if (scheme == nullptr) throw ProtocolError("a colour scheme is needed");
  return *scheme;
}

std::string TextArg(const Args& args, std::size_t index) {
  const char* text = args.Text(index);
  // A std::string must not be built from a null pointer.
  return text != nullptr ? text : "";
}

void ConsumeInputEvent() {
  if (const Handle input = GetHandle("action")) input.Send(msg::kReset);
}

int16_t TextBoxWidth(const std::string& text, int margin) {
  // The border is not included: text 40 wide with margin 2 gives 44, and FitLabelBox adds bw on
  // each side.
  return static_cast<int16_t>(gfx::TextWidth(text.c_str()) + 2 * margin);
}

int16_t TextBoxHeight(const std::string& text, int margin) {
  return static_cast<int16_t>(gfx::TextHeight(text.c_str()) + 2 * margin);
}

// Nothing is redrawn here, so the new place shows at the next drawing.
bool SetPlace(Message message, Object* object, const Args& args) {
  if (message == msg::kNewX) {
    object->x = args.Word(0);
    return true;
  }
  if (message == msg::kNewY) {
    object->y = args.Word(0);
    return true;
  }
  return false;
}

}  // namespace qlt
