// The host's requests to stop: SIGINT (Ctrl-C), SIGTERM (a logout, a service manager) and SIGHUP
// (the terminal went away). Each ends the program as closing its window does: the next input poll
// throws WindowClosed, the waits under way are cut short, and the program's shutdown runs (the
// sound silenced, the exit snapshot written). No question can be asked any more, so the program
// saves nothing it would have asked about.
#pragma once

namespace pc {

class Display;

// For its lifetime the three signals are taken (a signal the program was started ignoring, as
// nohup or a shell's background job arranges, stays ignored) and SDL is told to leave them
// alone. The handler only records the signal and writes a byte to a pipe; a thread of its own
// reads the pipe and wakes the display the machine waits on. A second signal while the program
// stops ends it at once, as the signal's default action does. One instance at a time.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
};

// The signal that asked the program to stop, or 0 while none did (and without StopSignals).
int StopSignal();

// Thread-safe: the display a stop request wakes; nullptr while there is none to wake.
void SetStopWakeTarget(Display* display);

}  // namespace pc
