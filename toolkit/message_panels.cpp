// Showing a message and asking a question: a modal panel over the saved screen.
#include "toolkit/message_panels.h"

#include <vector>

#include "core/handles.h"
#include "toolkit/color_scheme.h"
#include "toolkit/ok_panel.h"
#include "toolkit/pop_up.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

// Runs a message or question as one blocking call: a panel is created at the input object's
// position, put under a PopUp, shown, and sent "ACT" until it is answered. The colour scheme lives
// only while the panel is being set up. The forms taking literal lines build a null-ended table
// and hand it to the pointer forms.
enum class TextColours { Alert, Text };

void ShowOkPanel(const char* const* lines, TextColours colours) {
  const Object* input = GetHandle("action").instance;
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "warning colors").As<ColorScheme>();
  auto* panel =
      Send(OkPanelProc, msg::kCreate, "warning", input->x, input->y, lines, scheme, nullptr)
          .As<OkPanel>();
  // Must come before the scheme is destroyed, since its text colours are read here.
  if (colours == TextColours::Text) {
    Send(OkPanelProc, msg::kUpdate, panel, scheme->textFg, scheme->textBg);
  }
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  // Constructed before "SHOW", so the screen is saved while the panel is not yet on it.
  const PopUp pop_up(OkPanelProc, panel);
  Send(OkPanelProc, msg::kShow, panel);
  Send(OkPanelProc, msg::kAct, panel);
}

// Copies the pointers, not the characters. The callers' temporary vector lives until the full call
// expression ends, so the table stays valid while the panel is open.
std::vector<const char*> Terminated(std::initializer_list<const char*> lines) {
  std::vector<const char*> table(lines);
  table.push_back(nullptr);
  return table;
}

}  // namespace

void ShowMessage(const char* const* lines) { ShowOkPanel(lines, TextColours::Alert); }

void ShowMessageInTextColours(const char* const* lines) { ShowOkPanel(lines, TextColours::Text); }

int16_t AskYesOrNo(const char* const* lines) {
  const Object* input = GetHandle("action").instance;
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "warning colors").As<ColorScheme>();
  auto* panel =
      Send(YesNoPanelProc, msg::kCreate, "warning", input->x, input->y, lines, 1, scheme, nullptr)
          .As<YesNoPanel>();
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  const PopUp pop_up(YesNoPanelProc, panel);
  Send(YesNoPanelProc, msg::kShow, panel);
  // The answer is taken before pop_up leaves scope, so the panel is still open during "ACT".
  return Send(YesNoPanelProc, msg::kAct, panel).word();
}

void ShowMessage(std::initializer_list<const char*> lines) {
  ShowMessage(Terminated(lines).data());
}

void ShowMessageInTextColours(std::initializer_list<const char*> lines) {
  ShowMessageInTextColours(Terminated(lines).data());
}

int16_t AskYesOrNo(std::initializer_list<const char*> lines) {
  return AskYesOrNo(Terminated(lines).data());
}

void FlashTransientMessage(std::initializer_list<const char*> lines, int16_t good) {
  FlashTransientMessage(Terminated(lines).data(), good);
}

}  // namespace qlt
