// A session's random input after its way in: clicks and presses anywhere, drags, keys, MIDI
// notes and garbage bytes, answers and waits.
#pragma once

#include "modal_states.h"
#include "rng.h"
#include "screen_places.h"

namespace monkey {

// Appends `events` random commands; `layout` may be nullptr (the program shows no screen).
void AddRandomInput(const Layout* layout, Rng& rng, int events, ScriptLines& script);

}  // namespace monkey
