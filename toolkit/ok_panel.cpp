// The OK panel class.
#include "toolkit/ok_panel.h"

#include "core/handles.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"
#include "toolkit/push_button.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

constexpr const char* kOkLabel = "   OK   ";

struct Parts {
  int16_t buttonW = 0;
  int16_t buttonH = 0;
};

// The text panel inside the frame and the OK button inside the text's lower right corner.
void BuildParts(OkPanel* panel, const char* const* lines, const ColorScheme* scheme,
                const Parts& parts) {
  panel->text = CreateMessageText(panel, lines, scheme, true);
  const Object* text = panel->text;
  panel->okButton =
      AddPart(panel, PushButtonProc, "ok", text->x + text->w - parts.buttonW - kPanelMargin - 1,
              text->y + text->h - parts.buttonH - kPanelMargin, parts.buttonW, parts.buttonH,
              kOkLabel, scheme, nullptr);
  Send(PushButtonProc, msg::kNewFg, panel->okButton, scheme->buttonFg);
  Send(PushButtonProc, msg::kNewBg, panel->okButton, scheme->buttonBg);
}

Answer Create(Target target, const Args& args) {
  auto* panel = NewElement<OkPanel>(target.name(), args);
  const auto* lines = args.Reference<const char* const>(2);
  const auto* scheme = args.Reference<const ColorScheme>(3);
  panel->extra = args.Reference<void>(4);
  TakePanelColours(panel, *scheme);

  // Measure with throwaway parts: the panel's size follows the text, the button its label.
  const TextSize text = MeasureMessageText(lines, scheme);
  Object* button =
      Send(PushButtonProc, msg::kCreate, "ok", 0, 0, 0, 0, kOkLabel, scheme, nullptr).instance();
  const int b = panel->bw;
  panel->w = static_cast<int16_t>(text.w + 2 * (b + kPanelMargin));
  panel->h = static_cast<int16_t>(text.h + 2 * b + 2 * kPanelMargin);
  const Parts parts{button->w, button->h};
  Send(PushButtonProc, msg::kDestroy, button);

  PlaceOnScreen(*panel, [&] { BuildParts(panel, lines, scheme, parts); });
  return Answer(panel);
}

void Show(const OkPanel* panel) {
  MouseHide();
  DrawPanel(panel);
  const Object* ok = panel->okButton;
  MouseMoveTo(static_cast<int16_t>(ok->x + ok->w / 2), static_cast<int16_t>(ok->y + ok->h / 2));
  MouseShow();
}

// A held event is seen again until it is consumed, so an event on the panel but not on OK (a
// click on the text, a key) is dropped before the next wait; one outside stays for the caller.
int16_t Act(const OkPanel* panel) {
  const Handle input = GetHandle("action");
  for (;;) {
    input.Send(msg::kAct);
    if (Send(PushButtonProc, msg::kActiveQ, panel->okButton).value() != 0) {
      input.Send(msg::kReset);
      Send(PushButtonProc, msg::kAct, panel->okButton);
      return 1;
    }
    if (!ClickInside(panel->x, panel->y, panel->w, panel->h)) return 0;
    input.Send(msg::kReset);
  }
}

}  // namespace

Answer OkPanelProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target, args);
  auto* panel = target.As<OkPanel>();
  if (message == msg::kShow) {
    Show(panel);
    return 0;
  }
  if (message == msg::kAct) return Act(panel);
  if (message == msg::kUpdate) {
    Send(TextPanelProc, msg::kNewFg, panel->text, args.Word(0));
    Send(TextPanelProc, msg::kNewBg, panel->text, args.Word(1));
    return 0;
  }
  return PanelProc(message, target, args);
}

}  // namespace qlt
