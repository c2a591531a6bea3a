// The main loop's dispatch of presses and MIDI notes.
#include "app/main_loop.h"

#include <span>

#include "core/clock.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/machine.h"
#include "sound/input_object.h"
#include "sound/midi_input.h"
#include "sound/notes.h"

namespace qlt {
namespace {

bool Claims(const Handle& handle) { return handle && handle.Send(msg::kActiveQ).value() != 0; }

// A mouse press: the first top-level object that answers "ACTIVE?" gets "ACT".
void DispatchPress() {
  const Handle menu = GetHandle("main menu");
  if (Claims(menu)) {
    if (menu.Send(msg::kAct).value() == -1) globalSettings.quitRequested = 1;
    return;
  }
  for (const char* name : {"progress", "instrument", "static control"}) {
    const Handle handle = GetHandle(name);
    if (Claims(handle)) {
      handle.Send(msg::kAct);
      return;
    }
  }
  const bool twoColour = globalSettings.displayKind == kTwoColour;
  const Handle exerciseButton = GetHandle("exercise button");
  if (Claims(exerciseButton)) {
    if (twoColour) exerciseButton.Send(msg::kAct);
    return;
  }
  static const char* const kTwoColourRest[] = {"info button"};
  static const char* const kOtherRest[] = {"context options", "opt inst"};
  const std::span<const char* const> rest = twoColour ? std::span<const char* const>(kTwoColourRest)
                                                      : std::span<const char* const>(kOtherRest);
  for (const char* name : rest) {
    const Handle handle = GetHandle(name);
    if (Claims(handle)) {
      handle.Send(msg::kAct);
      return;
    }
  }
}

// A note from the user's MIDI keyboard sounds and is shown on the instrument for 0.3 s, unless
// MIDI Thru already echoes it. The instrument's "on action" only draws.
void ShowMidiNote(int16_t note) {
  if (globalSettings.midiThru) return;
  const Handle instrument = GetHandle("instrument");
  NoteOn(note, 0);
  if (instrument) instrument.Send(msg::kOnAction, static_cast<int>(note));
  WaitSteady(30);
  if (instrument) instrument.Send(msg::kOffAction, static_cast<int>(note));
  NoteOff(note, 0);
  MidiInputFlush();
}

}  // namespace

void RunMainLoop() {
  const Handle input = GetHandle("action");
  try {
    while (globalSettings.quitRequested == 0) {
      input.Send(msg::kActMidi);
      const auto* state = input.As<const InputState>();
      if (state->kind == 0) {
        input.Send(msg::kReset);
        DispatchPress();
      } else if (state->kind == 2) {
        ShowMidiNote(state->value);
        input.Send(msg::kReset);
      }
      // A key press is left as it is: no object takes keys from the main loop.
    }
  } catch (const pc::WindowClosed&) {
    globalSettings.quitRequested = 1;
  }
}

}  // namespace qlt
