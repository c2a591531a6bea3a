// The pull-down protocol: a list menu shown as a modal pop-up over the saved screen, closed after
// one event (single-shot) or at the first event that misses it (sticky).
#pragma once

#include <cstdint>

#include "core/object.h"
#include "toolkit/color_scheme.h"

namespace qlt {

enum class PullDownKind { SingleShot, Sticky };

// Creates the list at (x, y) (moved inside the screen when needed), saves the screen under it,
// shows it and waits for input events through the input object. Each event on the list is given
// to it (a clicked item's action runs while the list is on screen). The event that closes the
// list is left pending for the caller, so a click on another menu entry is handled next.
// Restores the screen exactly and destroys the list. Answers the index of the last item that
// ran, or -1 when none did.
int16_t PullDown(const char* name, int x, int y, const ColorScheme* scheme,
                 const char* const* labels, const ActionProc* actions, PullDownKind kind);

}  // namespace qlt
