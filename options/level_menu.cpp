// The skill-level pull-down and the overwrite question.
#include "options/level_menu.h"

#include "core/handles.h"
#include "core/option_set_record.h"
#include "options/option_set.h"
#include "toolkit/message_panels.h"
#include "toolkit/pull_down.h"

namespace qlt {
namespace {

// Offers six levels in a pull-down and, unless the user refuses, writes the chosen one over the
// current options. A menu action takes no argument, so each level gets its own function, with the
// number fixed by the template parameter.
template <int16_t N>
int16_t ApplyLevel() {
  return ApplySkillLevel(N);
}

const char* const kLevelLabels[] = {" Skill Level 1 ",
                                    " Skill Level 2 ",
                                    " Skill Level 3 ",
                                    " Skill Level 4 ",
                                    " Skill Level 5 ",
                                    " Skill Level 6 ",
                                    nullptr};
// Entry i must apply level i + 1 to agree with kLevelLabels[i], and both tables need their null
// end.
const ActionProc kLevelActions[] = {ApplyLevel<1>, ApplyLevel<2>, ApplyLevel<3>, ApplyLevel<4>,
                                    ApplyLevel<5>, ApplyLevel<6>, nullptr};

}  // namespace

int16_t LevelMenu(int16_t x, int16_t y) {
  PullDown("level menu", x, y, ColorMap(), kLevelLabels, kLevelActions, PullDownKind::SingleShot);
  return 1;
}

int16_t ApplySkillLevel(int16_t n) {
  // The doubled "all" across the line break is the program's own text.
  if (AskYesOrNo({" This action will overwrite all ", " all of your current options.   ",
                  " Would you like to proceed with ", " the changes?                   "}) == -1) {
    return 0;
  }
  OptionSet* options = CurrentOptions();
  // Without an option set the answer is 0 as well, although the question has been asked.
  if (options == nullptr) return 0;
  options->skillLevel = n;
  ApplyLevelPresets(*options, n);
  // Comes last, so that the exercise is set up from the new presets.
  SetUpCurrentExercise();
  return 1;
}

}  // namespace qlt
