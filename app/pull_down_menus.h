// The pull-downs of the menu bar's five menu entries: each opens its list directly below its
// entry, runs it single-shot or sticky, and does its after-closing step. Every one answers 1.
#pragma once

#include <cstdint>

namespace qlt {

// "exercise menu", single-shot: sets up the chosen exercise (the chord items through a second
// list of chord sizes); then, except on the two-colour layout, the description and the context
// options are drawn again.
int16_t ExercisesPullDown();
// "exercise menu", sticky: the options menus' items; then the exercise is set up again.
int16_t OptionsPullDown();
// "level menu", single-shot: the skill levels.
int16_t LevelPullDown();
// "level menu", sticky: the progress chart of the chosen exercise.
int16_t ProgressPullDown();
// "opt inst", sticky: the six help pages.
int16_t HelpPullDown();

}  // namespace qlt
