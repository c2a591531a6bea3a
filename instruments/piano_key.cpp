// The base procedure of the piano keys.
#include "instruments/piano_key.h"

#include "instruments/shown_note.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {

// Holds what white and black keys have in common: the last part of their creation and their
// answers to judged clicks, timed notes and silent lighting. The key's own procedure passes in its
// drawing as a callable, so nothing here depends on the key's shape.
void TakeNoteAndColours(PianoKey* k, const Args& args, std::size_t noteArg,
                        int16_t InstrumentColours::*released) {
  k->note = args.Word(noteArg);
  k->action = args.Action(noteArg + 1);
  const InstrumentColours colours = ReadInstrumentColours();
  // The member pointer lets each caller choose which instrument colour its released key takes.
  k->releasedColour = colours.*released;
  k->pressedColour = colours.keyDown;
}

Answer PianoKeyProc(Message message, Target target, const Args& args, const KeyLook& look) {
  auto* k = target.As<PianoKey>();
  if (message == msg::kQuiz) return JudgedClick(k->note, args.Word(0), look);
  if (message == msg::kPlayAct) {
    HiddenMouse hidden;  // for the whole note
    PlayShownNote(k->note, args.Word(0), look);
    return k->note;
  }
  if (message == msg::kOnAction || message == msg::kOffAction) {
    look(message == msg::kOnAction);
    return k->note;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
