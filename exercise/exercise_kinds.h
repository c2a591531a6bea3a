// The sixteen exercise kinds: each kind's title, family, generator and players, and its set-up
// procedure, which switches the program to the kind (sequence actions, option items,
// description). The option set's exerciseSetup names the current kind.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/exercise_kind.h"
#include "core/note_sequence.h"
#include "core/option_set_record.h"
#include "theory/families.h"

namespace qlt {

struct ExerciseKindInfo {
  const char* name = nullptr;    // "SingleNote" ...
  const char* title = nullptr;   // "SINGLE NOTE EXERCISE": the exercise button on display kind 1
  std::optional<Family> family;  // none for single notes and melodies
  const DrillGenAction* gen = nullptr;
  const DrillPlayAction* play = nullptr;      // arpeggiation off, or the only player
  const DrillPlayAction* arpeggio = nullptr;  // arpeggiation on
};

const ExerciseKindInfo& KindInfoOf(ExerciseKind kind);
std::optional<Family> FamilyOf(ExerciseKind kind);

// Notes per drill: 1, the melody length (kept to 2-16), or the family's formula length.
int16_t NotesPerDrill(ExerciseKind kind, const OptionSet& options);
// The play action the kind uses with the option set's arpeggiation flag for its family.
const DrillPlayAction* PlayActionOf(ExerciseKind kind, const OptionSet& options);

// The set-up procedures, indexed by kind (the Exercises menu and the skill levels call them;
// exerciseSetup holds one of them).
extern const std::array<ExerciseSetupProc, kExerciseKindCount> ExerciseSetups;

// Switches the program to the kind:
// 1. not on display kind 1: "UPDATE" to "context options" with the kind's item labels and their
//    editor actions (two arrays of at most 5 entries, each ended by a null entry);
// 2. the option set records the set-up procedure, the family's answer menu (identity kinds) and
//    the family's formula table (itemLabels);
// 3. on display kind 1 the "exercise button" is created again with the kind's title;
// 4. "UPDATE" to "description" with the kind's ten lines;
// 5. "UPDATE" to "main sequence" and "guesses": notes per drill, generator, player, collector,
//    SameNotesSoFar.
// Objects that do not exist yet are passed over.
void SetUpExercise(ExerciseKind kind);

// The set-up of exercise number n (a settings file's exerciseNumber); a number outside 0-15, which
// only a damaged file holds, gives the default exercise's, Melody.
ExerciseSetupProc ExerciseSetupOrMelody(int16_t exerciseNumber);

// The kind whose set-up procedure this is; none for any other procedure.
std::optional<ExerciseKind> ExerciseKindOf(ExerciseSetupProc setup);
// The current kind by the option set's exerciseSetup; Melody, the default exercise, when it
// names none.
ExerciseKind CurrentExerciseKind();

}  // namespace qlt
