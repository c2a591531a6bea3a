// The Interface menu's questions.
#include "options/option_questions.h"

#include "core/option_set_record.h"
#include "sound/sound_off.h"
#include "sound/sound_select.h"
#include "toolkit/message_panels.h"

namespace qlt {

// Puts each question in a YES/NO panel and writes the answer straight into a flag of the current
// option set, where only a YES stores 1. The speaker question also stops the sound before it asks
// and has the hardware chosen again afterwards. Both answer 1 whatever the user picked.
const char* const kShowFirstNoteQuestion[] = {" Would you like to have the first ",
                                              " note of each drill indicated on  ",
                                              " on the on-screen instrument?     ", nullptr};
const char* const kUseInternalSpeakerQuestion[] = {
    " Would you like to have the program ", " ignore any installed sound cards   ",
    " and simply use the computer's      ", " internal speaker?                  ", nullptr};

namespace {
constexpr int16_t kYes = 1;
}  // namespace

int16_t AskShowFirstNote() {
  const int16_t answer = AskYesOrNo(kShowFirstNoteQuestion);
  if (OptionSet* options = CurrentOptions()) options->showFirstNote = answer == kYes ? 1 : 0;
  return 1;
}

int16_t AskUseInternalSpeaker() {
  SoundOff();
  const int16_t answer = AskYesOrNo(kUseInternalSpeakerQuestion);
  if (OptionSet* options = CurrentOptions()) options->useInternalSpeaker = answer == kYes ? 1 : 0;
  // Comes after the flag is stored, and runs even when there is no option set to store it in.
  SelectSoundHardware();
  return 1;
}

}  // namespace qlt
