// Replay, skip and show the answer.
#include "exercise/drill_actions.h"

#include <algorithm>

#include "core/handles.h"
#include "core/note_sequence.h"
#include "core/option_set_record.h"
#include "exercise/answer_menus.h"
#include "exercise/drill_state.h"
#include "exercise/note_sequence_proc.h"
#include "toolkit/message_panels.h"

namespace qlt {
namespace {

// The result may be null, and the callers test it before use.
NoteSequence* Sequence(const char* name) { return Lookup<NoteSequence>(name); }

// With a menu open the right item is pointed out while the drill sounds; otherwise the notes are
// played one by one on the instrument itself, each for the duration set in the options.
void ShowAnswerOnce(NoteSequence* drill) {
  if (AnswerMenu* menu = OpenAnswerMenu()) {
    // The index counts items of the menu. When it is out of range nothing is highlighted, but the
    // drill still sounds.
    ChoiceButton* item = drillAnswerIndex >= 0 && drillAnswerIndex < menu->count
                             ? menu->items[static_cast<size_t>(drillAnswerIndex)]
                             : nullptr;
    if (item != nullptr) Send(ChoiceButtonProc, msg::kShowOn, item);
    Send(NoteSequenceProc, msg::kPlay, drill);
    if (item != nullptr) Send(ChoiceButtonProc, msg::kShowOff, item);
    return;
  }
  const Handle instrument = GetHandle("instrument");
  const OptionSet* options = CurrentOptions();
  if (!instrument || options == nullptr) return;
  // Capped so that a count too large cannot read past the entries.
  const int count = std::min<int>(drill->count, kMaxSequenceNotes);
  for (int i = 0; i < count; ++i) {
    instrument.Send(msg::kPlayAct, drill->entries[static_cast<size_t>(i)].note, options->duration);
  }
}

}  // namespace

int16_t ReplayDrill() {
  NoteSequence* drill = Sequence("main sequence");
  return drill != nullptr ? Send(NoteSequenceProc, msg::kPlay, drill).word() : 0;
}

int16_t NextDrill() {
  NoteSequence* drill = Sequence("main sequence");
  NoteSequence* old = Sequence("old sequence");
  NoteSequence* guesses = Sequence("guesses");
  // A count of 0 means there is no drill to replace, so nothing is touched.
  if (drill == nullptr || old == nullptr || guesses == nullptr || drill->count == 0) return 0;
  Send(NoteSequenceProc, msg::kReset, drill);
  Send(NoteSequenceProc, msg::kReset, guesses);
  // The previous drill is handed to the generator, and the copy after it must wait until the new
  // drill exists: it makes this drill the previous one for the next call.
  Send(NoteSequenceProc, msg::kGen, drill, old);
  Send(NoteSequenceProc, msg::kCopy, old, drill);
  // The drill is passed as its own answer, so no note can differ and it appears plain.
  if (const Handle panel = GetHandle("progress")) panel.Send(msg::kUpdateSeq, drill, drill);
  Send(NoteSequenceProc, msg::kPlay, drill);
  return 1;
}

int16_t ShowAnswer() {
  NoteSequence* drill = Sequence("main sequence");
  const Handle panel = GetHandle("progress");
  Object* input = GetHandle("action").instance;
  if (drill == nullptr || !panel || input == nullptr) return 1;
  for (;;) {
    ShowAnswerOnce(drill);
    input->x = static_cast<int16_t>(panel.instance->x + 130);
    input->y = static_cast<int16_t>(panel.instance->y + 3);
    // Only -1 ends the loop; any other answer shows the solution again.
    if (AskYesOrNo({"                          ", "  Show the answer again?  ",
                    "                          "}) == -1) {
      break;
    }
  }
  // The answer is now known to the user, so the drill is replaced by a new one.
  NextDrill();
  return 1;
}

}  // namespace qlt
