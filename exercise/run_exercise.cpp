// The exercise run.
#include "exercise/run_exercise.h"

#include "core/exercise_kind.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "core/note_sequence.h"
#include "core/option_set_record.h"
#include "exercise/answer_menus.h"
#include "exercise/check_drill_options.h"
#include "exercise/countdown.h"
#include "exercise/exercise_kinds.h"
#include "exercise/exercise_panel.h"
#include "exercise/menu_answer.h"
#include "exercise/note_sequence_proc.h"
#include "exercise/played_answer.h"
#include "exercise/response_stopwatch.h"
#include "platform/graphics.h"
#include "records/end_of_run.h"
#include "records/progress_score.h"
#include "toolkit/message_panels.h"

namespace qlt {
namespace {

// Runs the drill loop on three shared note sequences: the drill, its predecessor and the answer
// under way. Each pass plays the drill, has the answer collected, and lets the result choose
// between a new drill and the same one again. After a judged answer the replaceable step receives
// the panel's counters and can end the run or begin a fresh one.
struct Drills {
  NoteSequence* main = nullptr;
  NoteSequence* old = nullptr;
  NoteSequence* guesses = nullptr;
};

Drills TheDrills() {
  return {Lookup<NoteSequence>("main sequence"), Lookup<NoteSequence>("old sequence"),
          Lookup<NoteSequence>("guesses")};
}

void Seq(Message message, NoteSequence* seq) { Send(NoteSequenceProc, message, seq); }
void Seq(Message message, NoteSequence* seq, NoteSequence* other) {
  Send(NoteSequenceProc, message, seq, other);
}

// A new drill after the previous one, kept as the previous one for the next.
void NewDrill(const Drills& d) {
  Seq(msg::kReset, d.main);
  Seq(msg::kGen, d.main, d.old);
  // The copy has to come after kGen, which still receives the previous drill in old.
  Seq(msg::kCopy, d.old, d.main);
}

// The OK or OOPS message over the instrument, unless the pointer is on it already.
void Feedback(const char* const* lines, int16_t good) {
  if (FeedbackAllowed() == 0) return;
  const Handle instrument = GetHandle("instrument");
  Object* input = GetHandle("action").instance;
  if (instrument && instrument.Send(msg::kActiveQ).value() == 0) {
    // Only the input object's position moves. x is the middle of the screen, y the middle of the
    // instrument: y 100 with h 40 gives 120.
    input->x = static_cast<int16_t>(gfx::GetMaxX() / 2);
    input->y = static_cast<int16_t>(instrument.instance->y + instrument.instance->h / 2);
  }
  FlashTransientMessage(lines, good);
}

EndOfRunStep& Step() {
  // Returned by reference, so ReplaceEndOfRunStep can assign through it; the first call sets it to
  // EndOfRun.
  static EndOfRunStep step = EndOfRun;
  return step;
}

// The step after a judged answer, with the panel's counters.
int16_t EndOfRunWith(const ExercisePanel& panel) {
  RunCounts counts;
  counts.correct = panel.correct;
  counts.mistakes = panel.mistakes;
  counts.presented = panel.presented;
  counts.replays = panel.replays;
  return Step()(counts);
}

const char* const kOkLines[] = {"      ", "  OK  ", "      ", nullptr};
const char* const kOopsLines[] = {"       ", " OOPS! ", "       ", nullptr};

}  // namespace

void ReplaceEndOfRunStep(EndOfRunStep step) { Step() = step != nullptr ? step : EndOfRun; }

int16_t FeedbackAllowed() {
  return globalSettings.noOkPopup == 0 && !IsIdentityKind(CurrentExerciseKind()) ? 1 : 0;
}

int16_t RunExercise() {
  const Handle panel = GetHandle("progress");
  const auto* counters = panel.As<const ExercisePanel>();
  const Drills d = TheDrills();
  const OptionSet* options = CurrentOptions();
  if (!panel || d.main == nullptr || d.old == nullptr || d.guesses == nullptr ||
      options == nullptr) {
    return 0;
  }
  panel.Send(msg::kReset);
  // Tested before the first NewDrill, so the main sequence must already hold notes when the run is
  // started.
  if (d.main->count == 0) return 0;
  if (CheckDrillOptions() == 0) return 0;
  if (options->identityAnswer != nullptr) options->identityAnswer();

  Seq(msg::kReset, d.guesses);
  NewDrill(d);
  panel.Send(msg::kUpdateSeq, d.main, d.main);
  ResponseTimeAverage(-1);
  Countdown();
  globalSettings.retryPending = 0;

  ResponseStopwatch& stopwatch = RunStopwatch();
  for (;;) {
    Seq(msg::kReset, d.guesses);
    stopwatch.Reset();
    Seq(msg::kPlay, d.main);
    const int16_t r = Send(NoteSequenceProc, msg::kCollect, d.main, d.guesses).word();
    // Leaves without scoring an answer or asking the end-of-run step.
    if (r == -1) {
      panel.Send(msg::kReset);
      break;
    }
    if (r != 0) {
      ResponseTimeAverage(stopwatch.Read());
      Feedback(kOkLines, 1);
      panel.Send(msg::kIncCorrectScore);
      Seq(msg::kReset, d.guesses);
      panel.Send(msg::kUpdateSeq, d.main, d.main);
      NewDrill(d);
      globalSettings.retryPending = 0;
    } else {
      // The reading is thrown away: only right answers enter the average.
      stopwatch.Read();
      Feedback(kOopsLines, 0);
      panel.Send(msg::kIncWrongScore);
      panel.Send(msg::kUpdateSeq, d.main, d.guesses);
      Seq(msg::kReset, d.guesses);
      // The main sequence was not touched, so the next pass plays the same drill again.
      globalSettings.retryPending = 1;
    }
    // The counters are read through a pointer into the panel itself, so the step sees them as the
    // score message above left them.
    const int16_t k = EndOfRunWith(*counters);
    if (k == -1) {
      panel.Send(msg::kReset);
      break;
    }
    if (k == 1) {
      Seq(msg::kReset, d.guesses);
      // After a right answer this replaces the drill generated a moment ago, which is never
      // played; after a wrong one it drops the drill due for a retry.
      NewDrill(d);
      panel.Send(msg::kReset);
      panel.Send(msg::kUpdateSeq, d.main, d.main);
      Countdown();
      ResponseTimeAverage(-1);
      globalSettings.retryPending = 0;
    }
  }
  // Both ways out of the loop come through here; the early returns of 0 do not.
  DestroyAnswerMenu();
  return 1;
}

}  // namespace qlt
