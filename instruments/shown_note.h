// The steps a piano key and a guitar string position share when a click, a judged click or a
// played note shows them: `show(true)` draws the key pressed or the string lit, `show(false)` puts
// it back.
#pragma once

#include <cstdint>

#include "core/object.h"
#include "instruments/answer_mark.h"
#include "instruments/button_release.h"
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

// A piano key held down ("ACT"): the note sounds, then the key is shown pressed; the owner's
// action runs, and both last until `waitForRelease()` returns. Answers the note.
template <class Show, class Wait>
int16_t HeldKey(int16_t note, ActionProc action, Show show, Wait waitForRelease) {
  NoteOn(note, 0);
  show(true);
  if (action != nullptr) action();
  waitForRelease();
  show(false);
  NoteOff(note, 0);
  return note;
}

// A guitar string position held down ("ACT"): the string is lit, then the note sounds; the
// owner's action runs, and both last until the mouse driver reports no button held. Answers
// the note.
template <class Show>
int16_t HeldString(int16_t note, ActionProc action, Show show) {
  show(true);
  NoteOn(note, 0);
  if (action != nullptr) action();
  WaitForMouseRelease();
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
