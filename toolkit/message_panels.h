// The one-call message operations every part of the program uses: show a message with OK, ask
// yes or no, flash a transient message. Each opens at the input object's last position.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qlt {

// Lines of one message are padded to equal widths and end with a null entry; the panel's width
// follows the first line. The screen under a panel is saved and restored exactly.

// An OK panel in the alert colours; returns when OK is pressed or a click lands outside the
// panel (that click stays pending for the caller).
void ShowMessage(const char* const* lines);
// The same with the text in the ordinary text colours.
void ShowMessageInTextColours(const char* const* lines);
// A YES/NO panel that only YES or NO closes: 1 for YES, -1 for NO.
int16_t AskYesOrNo(const char* const* lines);
// A framed box shown for half a second, centred on the pointer: good (1) black on light green,
// otherwise yellow on red on the sixteen-colour display; black on white on the others. A click
// made meanwhile is consumed.
void FlashTransientMessage(const char* const* lines, int16_t good);

// Convenience forms for literal lines: ShowMessage({" Line one ", " Line two "}).
void ShowMessage(std::initializer_list<const char*> lines);
void ShowMessageInTextColours(std::initializer_list<const char*> lines);
int16_t AskYesOrNo(std::initializer_list<const char*> lines);
void FlashTransientMessage(std::initializer_list<const char*> lines, int16_t good);

}  // namespace qlt
