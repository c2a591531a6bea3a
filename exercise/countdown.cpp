// The countdown before a run.
#include "exercise/countdown.h"

#include <algorithm>
#include <cstdio>

#include "core/clock.h"
#include "core/handles.h"
#include "core/option_set_record.h"
#include "options/editor_entries.h"
#include "toolkit/color_scheme.h"
#include "toolkit/framed_button.h"
#include "toolkit/pop_up.h"

namespace qlt {
namespace {

constexpr int kSecond_units = 100;
constexpr int kGo_units = 30;

// Every event that came during the countdown (a click, keys, MIDI notes) is taken and dropped.
void DropWaitingInput() {
  const Handle input = GetHandle("action");
  for (int i = 0; i < kCountdownDrainLimit && input.Send(msg::kActiveQ).value() != 0; ++i) {
    input.Send(msg::kAct);
    input.Send(msg::kReset);
  }
}

}  // namespace

int16_t Countdown() {
  const OptionSet* options = CurrentOptions();
  if (options == nullptr || options->countdown <= 0) return 0;
  const Handle progress = GetHandle("progress");
  const Handle colours = GetHandle("color map");
  if (!progress || !colours) return 0;
  const auto* scheme = colours.As<const ColorScheme>();
  const Object* panel = progress.instance;
  // A damaged settings file can hold any number of seconds; the count waits without taking
  // input, so it is kept to what the editor allows (32767 froze the program for nine hours).
  const int n = std::min(options->countdown, kCountdownLimits.maximum);

  char label[8] = {};
  std::snprintf(label, sizeof label, " %d ", n);
  auto* button = Send(FramedButtonProc, msg::kCreate, "opt inst", panel->x + panel->w / 2 - 25,
                      panel->y + 20, 50, panel->h - 40, label, scheme, nullptr)
                     .As<FramedButton>();
  Send(PushButtonProc, msg::kNewFg, button->inner, scheme->alertFg);
  Send(PushButtonProc, msg::kNewBg, button->inner, scheme->alertBg);
  {
    const PopUp pop_up(FramedButtonProc, button);
    Send(FramedButtonProc, msg::kShow, button);
    for (int i = 1; i < n; ++i) {
      WaitSteady(kSecond_units);
      std::snprintf(label, sizeof label, " %d ", n - i);
      Send(PushButtonProc, msg::kUpdate, button->inner, label);
    }
    WaitSteady(kSecond_units);
    Send(PushButtonProc, msg::kUpdate, button->inner, "GO!");
    WaitSteady(kGo_units);
  }
  DropWaitingInput();
  return 1;
}

}  // namespace qlt
