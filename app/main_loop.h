// The main loop: one input event at a time, handed to the first top-level object that claims it.
#pragma once

namespace qlt {

// Runs until quitRequested is set (or the window is closed, which counts as quitting).
void RunMainLoop();

}  // namespace qlt
