// PianoKey: what the white and the black keys of the on-screen piano share, and the base
// procedure their procedures pass every message they do not handle themselves on to, with the
// key's own drawing.
//
// Messages (PianoKeyProc), arguments after the target:
//   "quiz"       expected note   sounds and lights the key until the button is released, with
//                                the answer mark -> note
//   "play act"   duration        lights and plays the note for the duration -> note
//   "on action", "off action"    lights / unlights the key, silently -> note
//   "ACTIVE?", "DESTROY" and every other message go on to ElementProc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/object.h"
#include "instruments/instrument_colours.h"

namespace qlt {

struct PianoKey : Object {
  int16_t releasedColour = 0;
  int16_t pressedColour = 0;
  int16_t note = 0;
  ActionProc action = nullptr;  // run while the key is held down
};

// Draws the key pressed (true) or released (false).
using KeyLook = std::function<void(bool pressed)>;

Answer PianoKeyProc(Message message, Target target, const Args& args, const KeyLook& look);

// The end of a key's "CREATE": the note and the action from the arguments at noteArg and
// noteArg + 1, released in the instrument colour named, pressed in the key-down colour.
void TakeNoteAndColours(PianoKey* k, const Args& args, std::size_t noteArg,
                        int16_t InstrumentColours::*released);

// The start of a key's "CLONE": a copy of the source named "key" (the lowest key alone has a
// name of its own).
template <class K>
K* CloneKey(const K* source) {
  auto* k = NewInstance<K>("key");
  *k = *source;
  k->name = "key";
  return k;
}

}  // namespace qlt
