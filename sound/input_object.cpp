// The input object's class procedure: one pass polls keys, then right and left presses, then MIDI;
// waits repeat passes until an event is held.
#include "sound/input_object.h"

#include "core/global_settings.h"
#include "platform/dos.h"
#include "sound/midi_input.h"
#include "sound/speaker.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

constexpr int16_t kNoEvent = -1;
constexpr int16_t kHeld = 0;
constexpr int16_t kLeftButton = 0, kRightButton = 1, kEitherButton = 2;

bool TakePress(InputState& state, int16_t button) {
  int16_t x = 0;
  int16_t y = 0;
  if (MousePressInfo(button, x, y) <= 0) return false;
  state.kind = kMousePress;
  state.value = button;
  state.x = x;
  state.y = y;
  return true;
}

// One look at every source, in order of precedence; true when it produced an event.
bool PollSources(InputState& state, bool withMidi) {
  if (dos::KeyPressed()) {
    int16_t code = static_cast<int16_t>(dos::ReadKey());
    if (code == 0) code = static_cast<int16_t>(kExtendedKeyBase + dos::ReadKey());
    state.kind = kKeyPress;
    state.value = code;
    return true;
  }
  // The right button first: a right press is usually a request to cancel.
  if (TakePress(state, kRightButton)) return true;
  if (TakePress(state, kLeftButton)) return true;
  if (!withMidi) return false;
  int16_t note = 0;
  if (globalSettings.mpuActive) note = MidiNextNote();
  if (note == 0 && globalSettings.sbMidiMode) note = DspMidiNextNote();
  if (note == 0) return false;
  state.kind = kMidiNote;
  state.value = note;
  return true;
}

// Gives the event's source (and the user's hand) time to settle before the next poll.
void SettlePause() {
  if (globalSettings.inputSettleDelay != 0) dos::Delay(globalSettings.inputSettleDelay);
}

// Waits until an event is held. Each pass reads the sources first, so a newer event replaces an
// unconsumed one (the main loop leaves key presses unconsumed); with nothing new, a held event
// ends the wait and is seen again by the next object asked.
void WaitForEvent(InputState& state, bool withMidi) {
  for (;;) {
    const bool fresh = PollSources(state, withMidi);
    const bool ends = fresh || state.pending != kNoEvent;
    if (globalSettings.pollTick) SpeakerTick();
    if (ends) break;
  }
  state.pending = kHeld;
  SettlePause();
}

int16_t IsActive(InputState& state) {
  int16_t answer = 1;
  if (state.pending == kNoEvent) {
    if (PollSources(state, true)) {
      state.pending = kHeld;
    } else {
      answer = 0;
    }
  }
  SettlePause();
  return answer;
}

}  // namespace

Answer InputObjectProc(Message message, Target target, const Args& /*args*/) {
  if (message == msg::kCreate) {
    InputState* state = NewInstance<InputState>(target.name());
    state->pending = kNoEvent;
    return state;
  }
  InputState* state = target.As<InputState>();
  if (message == msg::kAct) {
    WaitForEvent(*state, false);
    return 0;
  }
  if (message == msg::kActMidi) {
    WaitForEvent(*state, true);
    return 0;
  }
  if (message == msg::kActiveQ) return IsActive(*state);
  if (message == msg::kReset) {
    state->pending = kNoEvent;
    return 0;
  }
  if (message == msg::kButtonDown) return MouseButtonDown(kEitherButton);
  if (message == msg::kDestroy) {
    delete state;
    return 0;
  }
  return 0;
}

}  // namespace qlt
