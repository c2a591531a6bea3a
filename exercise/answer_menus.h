// The answer menus of the identity exercises (kinds 9-15): per family, the procedure that puts
// the "chord id" menu of the family's included rows over the on-screen instrument, and the judge
// its items call with the row picked.
#pragma once

#include <cstdint>

#include "core/note_sequence.h"
#include "exercise/answer_menu.h"
#include "theory/families.h"

namespace qlt {

// The answer-menu procedure of each family: makes the menu, centred over the instrument, on the
// saved screen, and keeps it as the handle "chord id". Answer 1.
int16_t IntervalAnswerMenu();
int16_t TriadAnswerMenu();
int16_t SeventhAnswerMenu();
int16_t NinthAnswerMenu();
int16_t EleventhAnswerMenu();
int16_t ThirteenthAnswerMenu();
int16_t ScaleAnswerMenu();
// The family's procedure of those seven.
IdentityAnswerProc AnswerMenuOf(Family family);

// The menu of the current run, or nullptr when none is open.
AnswerMenu* OpenAnswerMenu();
// Puts the screen under the menu back and destroys it (nothing when none is open). Answers 1.
int16_t DestroyAnswerMenu();

// The judge of a family: the picked row rebuilt as notes on the drill's root in the drill's
// inversion into "guesses", judged against "main sequence", and the answer mark shown under the
// pointer while the button is held. Answers 1.
int16_t JudgeMenuAnswer(Family family, int16_t row);
int16_t JudgeIntervalAnswer(int16_t row);
int16_t JudgeTriadAnswer(int16_t row);
int16_t JudgeSeventhAnswer(int16_t row);
int16_t JudgeNinthAnswer(int16_t row);
int16_t JudgeEleventhAnswer(int16_t row);
int16_t JudgeThirteenthAnswer(int16_t row);
int16_t JudgeScaleAnswer(int16_t row);

// The root of the uninverted chord a drill was built on: note 0, or for inverted triads and
// sevenths the note that moved up an octave, an octave down.
int16_t DrillRoot(Family family, const NoteSequence& drill, int16_t inversion);

}  // namespace qlt
