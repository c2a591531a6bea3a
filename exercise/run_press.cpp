// Presses during a run that are not answers.
#include "exercise/run_press.h"

#include <span>

#include "core/global_settings.h"
#include "core/handles.h"
#include "toolkit/message_panels.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

bool Claims(const Handle& handle) { return handle && handle.Send(msg::kActiveQ).value() != 0; }

bool PanelSays(const Handle& panel, Message question) { return panel.Send(question).value() != 0; }

// Where the pointer goes once the user agreed to leave the run.
enum class Pointer { BackOnThePress, LeftOnYes };

// A menu or the context options ends the run only when the user agrees; the input position
// (the press on the menu) is kept across the question. For the menu bar the pointer goes back
// onto the pressed entry as well; for the context options it stays where the user answered.
bool LeaveForMenu(const Handle& panel, void (*leaving)(), Pointer pointer) {
  auto* input = GetHandle("action").instance;
  const int16_t keptX = input->x;
  const int16_t keptY = input->y;
  if (ConfirmEndOfRun() == -1) return false;
  if (pointer == Pointer::BackOnThePress) MouseMoveTo(keptX, keptY);
  input->x = keptX;
  input->y = keptY;
  panel.Send(msg::kReset);
  if (leaving != nullptr) leaving();
  return true;
}

}  // namespace

int16_t ConfirmEndOfRun() {
  return AskYesOrNo({" This action will end the  ", " current exercise session. ",
                     " Would you like to proceed ", " and end the exercise?     "});
}

RunPress HandleRunPress(void (*leaving)()) {
  const Handle panel = GetHandle("progress");
  if (Claims(panel)) {
    if (PanelSays(panel, msg::kRepActive)) {
      panel.Send(msg::kRepAct);
      return RunPress::Handled;
    }
    if (PanelSays(panel, msg::kNextActive)) {
      panel.Send(msg::kNextAct);
      return RunPress::NewDrill;
    }
    if (PanelSays(panel, msg::kAnswerActive)) {
      panel.Send(msg::kAnswerAct);
      return RunPress::NewDrill;
    }
    if (PanelSays(panel, msg::kStartActive)) return RunPress::EndRun;
    return RunPress::Handled;
  }
  if (const Handle volume = GetHandle("static control"); Claims(volume)) {
    volume.Send(msg::kAct);
    return RunPress::Handled;
  }
  if (const Handle menu = GetHandle("main menu"); Claims(menu)) {
    if (!LeaveForMenu(panel, leaving, Pointer::BackOnThePress)) return RunPress::Handled;
    if (menu.Send(msg::kAct).value() == -1) globalSettings.quitRequested = 1;
    return RunPress::EndRun;
  }
  const bool twoColour = globalSettings.displayKind == kTwoColour;
  if (!twoColour) {
    if (const Handle context = GetHandle("context options"); Claims(context)) {
      if (!LeaveForMenu(panel, nullptr, Pointer::LeftOnYes)) return RunPress::Handled;
      context.Send(msg::kAct);
      return RunPress::EndRun;
    }
  }
  // Static arrays: a braced list inside the condition would end with the full expression, before
  // the loop reads it.
  static constexpr const char* kTwoColourButtons[] = {"info button", "exercise button"};
  static constexpr const char* kButtons[] = {"opt inst"};
  for (const char* name : twoColour ? std::span<const char* const>(kTwoColourButtons)
                                    : std::span<const char* const>(kButtons)) {
    if (const Handle button = GetHandle(name); Claims(button)) {
      button.Send(msg::kAct);
      return RunPress::Handled;
    }
  }
  return RunPress::Ignored;
}

}  // namespace qlt
