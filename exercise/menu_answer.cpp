// The menu-answer collector.
#include "exercise/menu_answer.h"

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/input_state.h"
#include "exercise/answer_menus.h"
#include "exercise/note_sequence_proc.h"
#include "exercise/played_answer.h"
#include "exercise/response_stopwatch.h"
#include "exercise/run_press.h"
#include "sound/midi_input.h"

namespace qlt {
namespace {

// A menu is about to open over the screen: the answer menu goes first.
void TakeMenuAway() { DestroyAnswerMenu(); }

}  // namespace

// Waits for input until a row picked from the answer menu can be judged or the run is to end. Each
// pass of the loop lets the input object take one event and then branches on the kind it left in
// the shared state. A mouse press is offered to the open menu first and to the run's buttons only
// if the menu did not claim it. Keys and MIDI notes are reset and the wait goes on.
int16_t CollectMenuAnswer(NoteSequence& drill, NoteSequence& answer) {
  const Handle input = GetHandle("action");
  const auto* state = input.As<const InputState>();
  ResponseStopwatch& stopwatch = RunStopwatch();
  int16_t result = 1;
  bool answered = false;
  if (globalSettings.mpuActive) MidiInputFlush();
  DropHeldNote(input);
  while (result != -1 && !answered) {
    input.Send(msg::kActMidi);
    if (state->kind == kMousePress) {
      input.Send(msg::kReset);
      AnswerMenu* menu = OpenAnswerMenu();
      if (menu != nullptr && Send(AnswerMenuProc, msg::kActiveQ, menu).value() != 0) {
        // The stopwatch stands still while the menu handles the press and the answer is shown and
        // judged, so that time does not count as response time.
        stopwatch.Pause();
        Send(AnswerMenuProc, msg::kAct, menu);
        // A note of 0 in the first entry means that no row was picked, and the loop keeps waiting.
        // This relies on the answer being empty when the collector is called.
        if (answer.entries[0].note != 0) {
          GetHandle("progress").Send(msg::kUpdateSeq, &drill, &answer);
          result = Send(NoteSequenceProc, msg::kEval, &drill, &answer).value() == 0 ? 0 : 1;
          answered = true;
        }
        stopwatch.Resume();
        // Skips HandleRunPress, so a press taken by the menu is not also tried on the run's
        // buttons.
        continue;
      }
      if (HandleRunPress(TakeMenuAway) == RunPress::EndRun) result = -1;
    } else if (state->kind == kKeyPress) {
      GetHandle("progress").Send(msg::kRepAct);
      input.Send(msg::kReset);
    } else if (state->kind == kMidiNote) {
      input.Send(msg::kReset);
    } else {
      result = -1;
    }
  }
  return result;
}

const DrillCollectAction kMenuAnswerCollector{"menu answer", CollectMenuAnswer};

}  // namespace qlt
