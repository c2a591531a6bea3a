// The exercise button of display kind 1: a button at the top of the screen labelled with the
// current kind's title, which shows the kind's description in an OK panel.
#pragma once

#include <cstdint>

namespace qlt {

// Replaces the top-level "exercise button" by one labelled with the title, centred horizontally
// at y 4 (created once to learn its width, then again in place), in the "color map" colours.
void RecreateExerciseButton(const char* title);

// Its action: the input position's x becomes 100 and the "description" field's lines are shown
// in an OK panel. Answers 1.
int16_t ShowExerciseDescription();

}  // namespace qlt
