// The process-wide record of 16-bit settings: set from the command line and at start, read and
// written by every subsystem (the program is single-threaded).
#pragma once

#include <cstdint>

namespace qlt {

struct GlobalSettings {
  int16_t quitRequested = 0;
  int16_t displayKind = 0;  // DisplayKind
  int16_t mpuActive = 0;
  int16_t forceMidiDetect = 0;
  int16_t fmCardActive = 0;
  int16_t sbActive = 0;
  int16_t sbPort = 0;
  int16_t sbMidiMode = 0;
  int16_t currentUser = 1;
  int16_t noOkPopup = 0;
  int16_t drillNoteCount = 0;
  int16_t ignoreSoundHardware = 0;
  int16_t inputSettleDelay = 20;
  int16_t forcePrint = 0;
  int16_t midiThru = 0;
  int16_t midiPort = 0x330;
  int16_t blackAndWhite = 0;
  int16_t pollTick = 0;
  int16_t randomSingleNotes = 0;
  int16_t echoAnswers = 0;
  int16_t mpuMode = 1;
  int16_t sbMidiInputOnly = 0;
  int16_t skipUserSelection = 0;
  int16_t portWaitCount = 50;
  int16_t dspMidiDirection = 0;
  int16_t retryPending = 0;
};

// The one record; ResetGlobalSettings gives it its load-time values (tests run QLT repeatedly).
extern GlobalSettings globalSettings;
void ResetGlobalSettings();

// Display kinds: the screen layouts the program knows.
enum DisplayKind : int16_t {
  kHerculesMono = 0,   // 720x348
  kTwoColour = 1,      // 640x200: CGA, MCGA, AT&T 6300; a screen layout of its own
  kSixteenColour = 2,  // 640x350: EGA, VGA
  kEgaMono = 3,        // 640x350 monochrome
};

}  // namespace qlt
