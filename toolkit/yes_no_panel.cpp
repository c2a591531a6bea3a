// The YES/NO panel class.
#include "toolkit/yes_no_panel.h"

#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/handles.h"
#include "toolkit/mouse.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/screen_fit.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

constexpr int kMargin = 2;
constexpr int kMeasureWidth = 200;
constexpr const char* kYesLabel = "  YES   ";
constexpr const char* kNoLabel = "   NO   ";

void BuildParts(YesNoPanel* panel, const char* const* lines, const ColorScheme* scheme) {
  const int b = panel->bw;
  panel->text = Send(TextPanelProc, "CREATE", "warning message", panel->x + b + kMargin,
                     panel->y + b + kMargin, scheme, lines, nullptr)
                    .instance();
  if (panel->keepColours == 0) {
    Send(TextPanelProc, "new fg", panel->text, scheme->alertFg);
    Send(TextPanelProc, "new bg", panel->text, scheme->alertBg);
  }
  const Object* text = panel->text;
  // The bar's OK side is YES (answer 1), its cancel side NO (answer -1).
  panel->pair = Send(OkCancelBarProc, "CREATE", "ack panel", text->x, text->y + text->h + kMargin,
                     text->w, kYesLabel, kNoLabel, scheme, nullptr)
                    .instance();
}

void DestroyParts(YesNoPanel* panel) {
  Send(OkCancelBarProc, "DESTROY", panel->pair);
  Send(TextPanelProc, "DESTROY", panel->text);
  panel->pair = nullptr;
  panel->text = nullptr;
}

Answer Create(Target target, const Args& args) {
  auto* panel = NewInstance<YesNoPanel>(target.name());
  panel->x = args.Word(0);
  panel->y = args.Word(1);
  const auto* lines = args.Reference<const char* const>(2);
  panel->keepColours = args.Word(3);
  const auto* scheme = args.Reference<const ColorScheme>(4);
  panel->extra = args.Reference<void>(5);
  panel->fg = scheme->panelFg;
  panel->bg = scheme->panelBg;
  panel->bc = scheme->panelBc;
  panel->pattern = scheme->panelPattern;

  Object* text = Send(TextPanelProc, "CREATE", "warning message", 0, 0, scheme, lines, nullptr)
                     .instance();
  Object* pair = Send(OkCancelBarProc, "CREATE", "ack panel", 0, 0, kMeasureWidth, kYesLabel,
                      kNoLabel, scheme, nullptr)
                     .instance();
  const int b = panel->bw;
  panel->w = static_cast<int16_t>(text->w + 2 * (b + kMargin));
  panel->h = static_cast<int16_t>(text->h + pair->h + 2 * b + 3 * kMargin);
  Send(OkCancelBarProc, "DESTROY", pair);
  Send(TextPanelProc, "DESTROY", text);
  if (panel->x + panel->w > gfx::GetMaxX()) panel->x = static_cast<int16_t>(gfx::GetMaxX() - panel->w);
  if (panel->y + panel->h > gfx::GetMaxY()) panel->y = static_cast<int16_t>(gfx::GetMaxY() - panel->h);

  for (;;) {
    BuildParts(panel, lines, scheme);
    if (FitsOnScreen(panel->x, panel->y, panel->w, panel->h)) break;
    int16_t x = panel->x;
    int16_t y = panel->y;
    if (!RefitOnScreen(x, y, panel->w, panel->h)) break;  // larger than the screen
    DestroyParts(panel);
    panel->x = x;
    panel->y = y;
  }
  return Answer(panel);
}

void Show(const YesNoPanel* panel) {
  MouseHide();
  FillFramed(panel->x, panel->y, panel->w, panel->h, panel->bw, panel->bg, panel->bc,
             panel->pattern);
  Send(TextPanelProc, "SHOW", panel->text);
  Send(OkCancelBarProc, "SHOW", panel->pair);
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
    input.Send("ACT");
    const bool on_pair = Send(OkCancelBarProc, "ACTIVE?", panel->pair).value() != 0;
    input.Send("RESET");
    if (!on_pair) continue;
    const int16_t answer = Send(OkCancelBarProc, "ACT", panel->pair).word();
    if (answer != 0) return answer;
  }
}

}  // namespace

Answer YesNoPanelProc(std::string_view message, Target target, const Args& args) {
  if (message == "CREATE") return Create(target, args);
  auto* panel = target.As<YesNoPanel>();
  if (message == "SHOW") {
    Show(panel);
    return 0;
  }
  if (message == "ACTIVE?") return ClickInside(panel->x, panel->y, panel->w, panel->h) ? 1 : 0;
  if (message == "ACT") return Act(panel);
  if (message == "DESTROY") {
    DestroyParts(panel);
    delete panel;
    return 0;
  }
  return 0;
}

}  // namespace qlt
