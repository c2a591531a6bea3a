// How a program run on the virtual PC ends: thrown from anywhere (a fatal message, the end of an
// input script, a closed window) and caught by the program's entry, so that in-process tests can
// run a program again and again.
#pragma once

namespace pc {

struct ProgramExit {
  int status = 0;
};

}  // namespace pc
