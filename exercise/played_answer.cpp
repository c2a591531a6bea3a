// The played-answer collector.
#include "exercise/played_answer.h"

#include <algorithm>

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/input_state.h"
#include "exercise/note_sequence_proc.h"
#include "exercise/response_stopwatch.h"
#include "exercise/run_press.h"
#include "sound/midi_input.h"
#include "sound/notes.h"

namespace qlt {
namespace {

constexpr int16_t kEsc = 27;

// The answer's note i, shown on the drill display and judged; 0 when the answer went wrong.
int16_t TakeNote(NoteSequence& drill, NoteSequence& answer, int i, int16_t note) {
  answer.entries[static_cast<size_t>(i)].note = note;
  GetHandle("progress").Send(msg::kUpdateSeq, &drill, &answer);
  return Send(NoteSequenceProc, msg::kEval, &drill, &answer).value() == 0 ? 0 : 1;
}

// An answer being collected: where it stands and its result so far.
struct PlayedAnswer {
  NoteSequence& drill;
  NoteSequence& answer;
  const Handle& input;
  const Handle& instrument;
  const InputState* state;
  ResponseStopwatch& stopwatch;
  int next = 0;  // the drill note to answer
  int16_t result = 1;

  // A left click on the instrument answers the note it names (none when 0); a right click sounds
  // a note once the answer went wrong. Elsewhere the run's buttons take the press.
  void MousePress() {
    input.Send(msg::kReset);
    if (instrument && instrument.Send(msg::kActiveQ).value() != 0) {
      if (state->value == 0) {
        stopwatch.Pause();
        const int16_t note =
            instrument.Send(msg::kQuiz, drill.entries[static_cast<size_t>(next)].note).word();
        if (note != 0) {
          result = TakeNote(drill, answer, next, note);
          ++next;
        }
        stopwatch.Resume();
      } else if (globalSettings.retryPending) {
        instrument.Send(msg::kAct);
      }
      return;
    }
    switch (HandleRunPress(nullptr)) {
      case RunPress::NewDrill: next = 0; break;
      case RunPress::EndRun: result = -1; break;
      default: break;
    }
  }

  // Esc ends the run; any other key replays the drill.
  void KeyPress() {
    if (state->value == kEsc) {
      result = -1;
    } else {
      GetHandle("progress").Send(msg::kRepAct);
    }
    input.Send(msg::kReset);
  }

  void MidiNote() {
    const int16_t note = state->value;
    // Taken before it is echoed, so that only further input cuts the echo short.
    input.Send(msg::kReset);
    stopwatch.Pause();
    if (globalSettings.echoAnswers) PlayNote(note, kEchoAnswer_units, 0);
    result = TakeNote(drill, answer, next, note);
    ++next;
    stopwatch.Resume();
  }
};

}  // namespace

void DropHeldNote(const Handle& input) {
  const auto* state = input.As<const InputState>();
  if (state->pending != -1 && state->kind == kMidiNote) input.Send(msg::kReset);
}

int16_t CollectPlayedAnswer(NoteSequence& drill, NoteSequence& answer) {
  const Handle input = GetHandle("action");
  const Handle instrument = GetHandle("instrument");
  PlayedAnswer played{drill,         answer, input, instrument, input.As<const InputState>(),
                      RunStopwatch()};
  const int count = std::min<int>(drill.count, kMaxSequenceNotes);
  if (globalSettings.mpuActive) MidiInputFlush();
  DropHeldNote(input);
  while (played.result == 1 && played.next < count) {
    input.Send(msg::kActMidi);
    switch (played.state->kind) {
      case kMousePress: played.MousePress(); break;
      case kKeyPress: played.KeyPress(); break;
      case kMidiNote: played.MidiNote(); break;
      default: played.result = -1; break;
    }
  }
  // The rest of a wrong answer would cut the replay of the drill short.
  if (played.result == 0 && globalSettings.mpuActive) MidiInputFlush();
  if (played.result == 0) DropHeldNote(input);
  return played.result;
}

const DrillCollectAction kPlayedAnswerCollector{"played answer", CollectPlayedAnswer};

}  // namespace qlt
