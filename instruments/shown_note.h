// The steps a piano key and a guitar string position share when a judged click or a played note
// shows them: `show(true)` draws the key pressed or the string lit, `show(false)` puts it back.
#pragma once

#include <cstdint>

#include "instruments/answer_mark.h"
#include "sound/notes.h"

namespace qlt {

// A judged click: the note sounds and is shown while the answer mark is up, until the button
// is released. Answers the note clicked, whatever was expected: the caller compares.
template <class Show>
int16_t JudgedClick(int16_t note, int16_t expected, Show show) {
  NoteOn(note, 0);
  show(true);
  ShowAnswerMark(expected, note);
  show(false);
  NoteOff(note, 0);
  return note;
}

// A note played for its duration (or until input cuts it short), shown meanwhile.
template <class Show>
void PlayShownNote(int16_t note, int16_t duration, Show show) {
  show(true);
  PlayNote(note, duration, 0);
  show(false);
}

}  // namespace qlt
