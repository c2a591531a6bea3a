// The skill levels: the "Level" pull-down of the menu bar and the overwrite of the option set
// with one of six presets after a YES/NO question.
#pragma once

#include <cstdint>

namespace qlt {

// The pull-down "level menu" with " Skill Level 1 " ... " Skill Level 6 ", opened at (x, y)
// (directly below the menu bar's Level entry), single-shot; answers 1.
int16_t LevelMenu(int16_t x, int16_t y);

// Asks whether to overwrite the options; NO answers 0 and changes nothing. YES: skillLevel = n,
// the level's presets, then the current exercise is set up again; answers 1.
int16_t ApplySkillLevel(int16_t n);

}  // namespace qlt
