// The "collect" class: the note sequences "main sequence" (the drill), "old sequence" (the
// previous drill) and "guesses" (the user's answer), and the actions installed in them.
//
// Messages (NoteSequenceProc), arguments after the target (the sequence, but for "CREATE"):
//   "CREATE"   count, gen, play, collect, eval (const Drill...Action*, each may be null)
//              all 20 entries empty, attributes 50 and 50 -> instance
//   "UPDATE"   count, gen, play, collect, eval: replaces them; the notes stay
//   "RESET"    -              every entry empty, attributes 50 and 0 (the count stays)
//   "copy"     source (NoteSequence*): its 20 entries and its count
//   "gen"      previous (NoteSequence*): the gen action -> 1
//   "play"     -              the play action -> its answer
//   "collect"  answer (NoteSequence*): the collect action -> its answer
//   "eval"     answer (NoteSequence*): the eval action -> 1 right so far, 0 wrong
//   "DESTROY"  -              frees the sequence
// A message whose action is not set answers 0. A count outside 0-20 is kept to it.
#pragma once

#include "core/note_sequence.h"
#include "core/object.h"

namespace qlt {

Answer NoteSequenceProc(Message message, Target target, const Args& args);

// Creates "main sequence", "old sequence" and "guesses" as the program starts them (count 0,
// the single-note generator, PlayMelodyShown, the played-answer collector, SameNotesSoFar) and
// registers their handles.
void CreateDrillSequences();

// The sequence of that name, or nullptr before it exists.
NoteSequence* SequenceNamed(const char* name);

}  // namespace qlt
