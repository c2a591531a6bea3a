// The note sequence class procedure.
#include "exercise/note_sequence_proc.h"

#include <algorithm>

#include "core/handles.h"
#include "exercise/drill_generators.h"
#include "exercise/drill_players.h"
#include "exercise/played_answer.h"
#include "exercise/same_notes.h"

namespace qlt {
namespace {

// Keeps note sequences whose behaviour comes from four replaceable actions. NoteSequenceProc
// installs the actions on create and update, and later hands the sequence to the matching one on
// gen, play, collect and eval. CreateDrillSequences makes the three named sequences and registers
// their handles, so it has to run before they are looked up. Counts coming in with the actions are
// clamped: 25 becomes 20 and -3 becomes 0.
int16_t KeptCount(int16_t count) { return std::clamp<int16_t>(count, 0, kMaxSequenceNotes); }

// count, gen, play, collect, eval from `first` on.
void TakeActions(NoteSequence& seq, const Args& args, size_t first) {
  seq.count = KeptCount(args.Word(first));
  // The actions are kept by pointer, not copied, so each must outlive the sequence.
  seq.gen = args.Reference<const DrillGenAction>(first + 1);
  seq.play = args.Reference<const DrillPlayAction>(first + 2);
  seq.collect = args.Reference<const DrillCollectAction>(first + 3);
  seq.eval = args.Reference<const DrillEvalAction>(first + 4);
}

// A note of 0 marks an entry as empty. The second attribute is a parameter because create and
// reset fill it differently.
void Empty(NoteSequence& seq, int16_t attribute2) {
  for (SequenceEntry& entry : seq.entries) entry = {0, kEntryAttribute, attribute2};
}

}  // namespace

Answer NoteSequenceProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) {
    auto* seq = NewInstance<NoteSequence>(target.name());
    TakeActions(*seq, args, 0);
    Empty(*seq, kEntryAttribute);
    return Answer(seq);
  }
  auto* seq = target.As<NoteSequence>();
  if (message == msg::kUpdate) {
    TakeActions(*seq, args, 0);
    return 0;
  }
  if (message == msg::kReset) {
    Empty(*seq, 0);
    return 0;
  }
  // Only notes and count are taken over; the target keeps its own four actions.
  if (message == msg::kCopy) {
    const NoteSequence* source = args.Reference<NoteSequence>(0);
    seq->entries = source->entries;
    seq->count = source->count;
    return 0;
  }
  if (message == msg::kGen) {
    // An action may be absent or present without a procedure, so both are tested before the call.
    if (seq->gen == nullptr || seq->gen->proc == nullptr) return 0;
    seq->gen->proc(*seq, *args.Reference<NoteSequence>(0));
    return 1;
  }
  if (message == msg::kPlay) {
    if (seq->play == nullptr || seq->play->proc == nullptr) return 0;
    return seq->play->proc(*seq);
  }
  if (message == msg::kCollect) {
    if (seq->collect == nullptr || seq->collect->proc == nullptr) return 0;
    return seq->collect->proc(*seq, *args.Reference<NoteSequence>(0));
  }
  // With no eval action the answer is 0, which callers such as CollectMenuAnswer read as a wrong
  // answer.
  if (message == msg::kEval) {
    if (seq->eval == nullptr || seq->eval->proc == nullptr) return 0;
    return seq->eval->proc(*seq, *args.Reference<NoteSequence>(0));
  }
  if (message == msg::kDestroy) {
    delete seq;
    return 0;
  }
  return 0;
}

void CreateDrillSequences() {
  for (const char* name : {"main sequence", "old sequence", "guesses"}) {
    const Answer created = Send(NoteSequenceProc, msg::kCreate, name, 0, &kSingleNoteGenerator,
                                &kPlayMelodyShown, &kPlayedAnswerCollector, &kSameNotesSoFar);
    // The handle pairs the instance with its procedure, so later code can send to the sequence
    // knowing only its name.
    SetHandle(name, Handle{NoteSequenceProc, created.instance()});
  }
}

NoteSequence* SequenceNamed(const char* name) { return Lookup<NoteSequence>(name); }

}  // namespace qlt
