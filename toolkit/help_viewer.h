// The help viewer: a modal panel that pages through one help file twelve lines at a time, with
// up and down arrows and an OK button. Files of any length are shown whole, and a last line
// without a line end is shown too.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "toolkit/color_scheme.h"
#include "toolkit/panel.h"

namespace qlt {

// A Panel in the list colours with a border of 2; "SHOW" and "DESTROY" are PanelProc's.
struct HelpViewer : Panel {
  static constexpr int kPageLines = 12;

  const char* const* lines = nullptr;               // the caller's table, ended by a null entry
  int16_t firstShown = 0;                           // 0, 12, 24 ...
  std::array<const char*, kPageLines + 1> shown{};  // the page, then a null entry
  Object* text = nullptr;                           // TextPanel "info"
  Object* okButton = nullptr;                       // PushButton "ok"
  Object* upArrow = nullptr;                        // ArrowButton "up arrow"
  Object* downArrow = nullptr;                      // ArrowButton "down arrow"
};

// "CREATE" (name, x, y, line table, scheme, extra): shows lines 0-11, moved to stay on the
// screen. "UPDATE" (fills the page from the first line shown), "SHOW", "ACTIVE?", "ACT" (pages
// until OK is pressed; answers OK's result), "DESTROY" (the table stays with the caller).
Answer HelpViewerProc(Message message, Target target, const Args& args);

// Shows help file "qlt<index + 1>.hlp" (index 0-5, the Help menu entries) at the pointer and
// pages through it until OK. Answers 1, or 0 when the file cannot be opened (nothing shown).
int16_t ShowHelp(int16_t index);

// The Help menu: its six labels and actions (each shows its page and answers 1), null-ended.
extern const char* const kHelpMenuLabels[7];
extern const ActionProc kHelpMenuActions[7];

}  // namespace qlt
