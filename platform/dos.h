// DOS and BIOS services of the virtual PC as the programs call them: the time of day, the
// keyboard, pauses, files by plain name in the current directory, and the critical-error hook.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

namespace dos {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// The DOS time of day. Reading it is a yield point: a program that reads the same hundredth twice
// in a row waits (or, on the virtual clock, moves time on) to the next hundredth.
TimeOfDay GetTime();

// Keyboard: a key waiting? (a yield point when none waits); read one, waiting for it: the
// character, or 0 and then the scan code on the next call for an extended key.
bool KeyPressed();
int ReadKey();

// A pause of the given milliseconds of machine time (woken by nothing).
void Delay(int ms);

// Critical errors: DOS calls the hook for a disk error other than a missing file; the answer says
// what DOS does with the failed operation.
enum class CriticalAnswer { Ignore, Retry, Fail };
enum class CriticalDevice { Disk, Other };
using CriticalErrorHook = std::function<CriticalAnswer(CriticalDevice device, int error_code)>;
void SetCriticalErrorHook(CriticalErrorHook hook);

// Opens a file by plain name in the current directory in binary mode ("rb", "wb", "ab", "r+b").
// A name with a path separator or ".." is refused (nullptr), as DOS names are plain. A failure
// other than a missing file goes through the critical-error hook: retried while it says Retry.
std::FILE* OpenFile(const char* name, const char* mode);

}  // namespace dos
