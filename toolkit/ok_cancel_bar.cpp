// OkCancelBar: a panel with a cancel button on the left and an OK button on the right.
#include "toolkit/ok_cancel_bar.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"

namespace qlt {
namespace {

constexpr int kGap = 2;

// Both buttons look like push buttons. Callers give both labels one length, so the OK button
// ends flush with the bar's inner edge.
TextButton* MakeButton(OkCancelBar* bar, const char* name, int x, int y, const char* label,
                       const ColorScheme& scheme) {
  auto* button = AddPart<TextButton>(bar, TextButtonProc, name, x, y, label, &scheme, nullptr);
  Send(TextButtonProc, msg::kNewFg, button, scheme.buttonFg);
  Send(TextButtonProc, msg::kNewBg, button, scheme.buttonBg);
  return button;
}

Answer Create(const char* name, const Args& args) {
  auto* bar = NewElement<OkCancelBar>(name, args);
  bar->w = args.Word(2);
  const char* okLabel = args.Text(3);
  const char* cancelLabel = args.Text(4);
  const ColorScheme& scheme = SchemeArg(args, 5);
  bar->extra = args.Reference<void>(6);
  TakePanelColours(bar, scheme);
  bar->bw = 1;
  const int edge = bar->bw + kGap;
  bar->cancelButton = MakeButton(bar, "cancel", bar->x + edge, bar->y + edge, cancelLabel, scheme);
  bar->okButton = MakeButton(bar, "ok", bar->x + bar->w - bar->cancelButton->w - edge,
                             bar->cancelButton->y, okLabel, scheme);
  bar->h = static_cast<int16_t>(bar->cancelButton->h + 2 * edge);
  return Answer(bar);
}

// The cancel button is asked first; a click on the frame between the buttons answers 0.
int16_t Act(const OkCancelBar* bar) {
  if (Send(TextButtonProc, msg::kActiveQ, bar->cancelButton).value() != 0) {
    Send(TextButtonProc, msg::kAct, bar->cancelButton);
    return -1;
  }
  if (Send(TextButtonProc, msg::kActiveQ, bar->okButton).value() != 0) {
    Send(TextButtonProc, msg::kAct, bar->okButton);
    return 1;
  }
  return 0;
}

}  // namespace

Answer OkCancelBarProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* bar = target.As<OkCancelBar>();
  if (message == msg::kAct) return Act(bar);
  return PanelProc(message, target, args);
}

}  // namespace qlt
