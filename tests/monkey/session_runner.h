// Running sessions against QLT on the test machine, a few at a time, and judging each run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "session.h"

namespace monkey {

struct RunnerSettings {
  std::string qlt;        // the program
  std::string help_dir;   // its help pages, copied into each working folder
  std::string work_root;  // each session runs in a folder of its own below this one
  int timeout_s = 60;     // of wall-clock time: a session still running then hangs
  int jobs = 1;
};

struct Verdict {
  Session session;
  std::string folder;    // the session's folder: its script, stdout, stderr, working folder
  int exit_status = -1;  // -1 when it did not exit
  std::vector<std::string> faults;  // empty: passed
  int files_written = 0;            // users' files the run wrote
  std::string stderr_text;
};

// Runs every session `next` hands out (until it answers false), up to `jobs` at once, and calls
// `done` for each as it ends. A session fails on a signal, an exit status other than 0-3, a
// sanitizer report, no exit in time, a stretch of machine time in which it took no input, files
// left in a state no whole write gives, or a MIDI message sent out cut short.
void RunSessions(const RunnerSettings& settings, const std::function<bool(Session&)>& next,
                 const std::function<void(Verdict&)>& done);

}  // namespace monkey
