// The YES/NO panel class.
#include "toolkit/yes_no_panel.h"

#include "core/handles.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/panel_layout.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

constexpr int kMeasureWidth = 200;
constexpr const char* kYesLabel = "  YES   ";
constexpr const char* kNoLabel = "   NO   ";

void BuildParts(YesNoPanel* panel, const char* const* lines, const ColorScheme* scheme) {
  panel->text = CreateMessageText(panel, lines, scheme, panel->keepColours == 0);
  const Object* text = panel->text;
  // The bar's OK side is YES (answer 1), its cancel side NO (answer -1).
  panel->pair =
      AddPart(panel, OkCancelBarProc, "ack panel", text->x, text->y + text->h + kPanelMargin,
              text->w, kYesLabel, kNoLabel, scheme, nullptr);
}

Answer Create(Target target, const Args& args) {
  auto* panel = NewElement<YesNoPanel>(target.name(), args);
  const auto* lines = args.Reference<const char* const>(2);
  panel->keepColours = args.Word(3);
  const auto* scheme = args.Reference<const ColorScheme>(4);
  panel->extra = args.Reference<void>(5);
  TakePanelColours(panel, *scheme);

  // Measure with throwaway parts: the panel's size follows the text and the button pair.
  const TextSize text = MeasureMessageText(lines, scheme);
  Object* pair = Send(OkCancelBarProc, msg::kCreate, "ack panel", 0, 0, kMeasureWidth, kYesLabel,
                      kNoLabel, scheme, nullptr)
                     .instance();
  const int b = panel->bw;
  panel->w = static_cast<int16_t>(text.w + 2 * (b + kPanelMargin));
  panel->h = static_cast<int16_t>(text.h + pair->h + 2 * b + 3 * kPanelMargin);
  Send(OkCancelBarProc, msg::kDestroy, pair);

  PlaceOnScreen(*panel, [&] { BuildParts(panel, lines, scheme); });
  return Answer(panel);
}

void Show(const YesNoPanel* panel) {
  MouseHide();
  DrawPanel(panel);
  const Object* pair = panel->pair;
  MouseMoveTo(static_cast<int16_t>(pair->x + pair->w - 30),
              static_cast<int16_t>(pair->y + pair->h / 2));
  MouseShow();
}

// Every event is consumed: the ones that miss the pair (clicks elsewhere, keys) are dropped, so
// only YES or NO ends the question.
int16_t Act(const YesNoPanel* panel) {
  const Handle input = GetHandle("action");
  for (;;) {
    input.Send(msg::kAct);
    const bool on_pair = Send(OkCancelBarProc, msg::kActiveQ, panel->pair).value() != 0;
    input.Send(msg::kReset);
    if (!on_pair) continue;
    const int16_t answer = Send(OkCancelBarProc, msg::kAct, panel->pair).word();
    if (answer != 0) return answer;
  }
}

}  // namespace

Answer YesNoPanelProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target, args);
  auto* panel = target.As<YesNoPanel>();
  if (message == msg::kShow) {
    Show(panel);
    return 0;
  }
  if (message == msg::kAct) return Act(panel);
  return PanelProc(message, target, args);
}

}  // namespace qlt
