// The played-answer collector.
#include "exercise/played_answer.h"

#include <algorithm>

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/input_state.h"
#include "exercise/response_stopwatch.h"
#include "exercise/run_press.h"
#include "exercise/note_sequence_proc.h"
#include "sound/midi_input.h"
#include "sound/notes.h"

namespace qlt {
namespace {

constexpr int16_t kEsc = 27;

// The answer's note i, shown on the drill display and judged; 0 when the answer went wrong.
int16_t TakeNote(NoteSequence& drill, NoteSequence& answer, int i, int16_t note) {
  answer.entries[static_cast<size_t>(i)].note = note;
  GetHandle("progress").Send("update seq", &drill, &answer);
  return Send(NoteSequenceProc, "eval", &drill, &answer).value() == 0 ? 0 : 1;
}

}  // namespace

void DropHeldNote(const Handle& input) {
  const auto* state = input.As<const InputState>();
  if (state->pending != -1 && state->kind == kMidiNote) input.Send("RESET");
}

int16_t CollectPlayedAnswer(NoteSequence& drill, NoteSequence& answer) {
  const Handle input = GetHandle("action");
  const Handle instrument = GetHandle("instrument");
  const auto* state = input.As<const InputState>();
  ResponseStopwatch& stopwatch = RunStopwatch();
  const int count = std::min<int>(drill.count, kMaxSequenceNotes);
  int16_t result = 1;
  int i = 0;
  if (globalSettings.mpuActive) MidiInputFlush();
  DropHeldNote(input);
  while (result == 1 && i < count) {
    input.Send("ACT MIDI");
    if (state->kind == kMousePress) {
      input.Send("RESET");
      if (instrument && instrument.Send("ACTIVE?").value() != 0) {
        if (state->value == 0) {
          stopwatch.Pause();
          const int16_t note =
              instrument.Send("quiz", drill.entries[static_cast<size_t>(i)].note).word();
          if (note != 0) {
            result = TakeNote(drill, answer, i, note);
            ++i;
          }
          stopwatch.Resume();
        } else if (globalSettings.retryPending) {
          instrument.Send("ACT");
        }
        continue;
      }
      switch (HandleRunPress(nullptr)) {
        case RunPress::NewDrill: i = 0; break;
        case RunPress::EndRun: result = -1; break;
        default: break;
      }
    } else if (state->kind == kKeyPress) {
      if (state->value == kEsc) {
        result = -1;
      } else {
        GetHandle("progress").Send("rep act");
      }
      input.Send("RESET");
    } else if (state->kind == kMidiNote) {
      const int16_t note = state->value;
      // Taken before it is echoed, so that only further input cuts the echo short.
      input.Send("RESET");
      stopwatch.Pause();
      if (globalSettings.echoAnswers) PlayNote(note, kEchoAnswer_units, 0);
      result = TakeNote(drill, answer, i, note);
      ++i;
      stopwatch.Resume();
    } else {
      result = -1;
    }
  }
  // The rest of a wrong answer would cut the replay of the drill short.
  if (result == 0 && globalSettings.mpuActive) MidiInputFlush();
  if (result == 0) DropHeldNote(input);
  return result;
}

const DrillCollectAction kPlayedAnswerCollector{"played answer", CollectPlayedAnswer};

}  // namespace qlt
