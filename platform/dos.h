// DOS and BIOS services of the virtual PC as the programs call them: the time of day, the
// keyboard, pauses, files by plain name in the current directory, and the critical-error hook.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

#include "platform/machine_config.h"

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

struct Date {
  int year = 1980;
  int month = 1;    // 1-12
  int day = 1;      // 1-31
  int weekday = 2;  // 0 Sunday ... 6 Saturday
};

// The DOS date: the host's on the real clock, the configured one (QLT_DATE) on the virtual clock,
// each moved on at every midnight the time of day passes.
Date GetDate();

// Keyboard: a key waiting? (a yield point when none waits); read one, waiting for it: the
// character, or 0 and then the scan code on the next call for an extended key.
bool KeyPressed();
int ReadKey();

// A pause of the given milliseconds of machine time (woken by nothing).
void Delay(int ms);
// A pause of that length for a device to settle: the virtual PC's devices settle at once, so it
// takes no host time, yet the clock reads afterwards as if it had been waited.
void SettleDelay(int ms);

// Critical errors: DOS calls the hook for a disk error other than a missing file; the answer says
// what DOS does with the failed operation.
enum class CriticalAnswer { Ignore, Retry, Fail };
enum class CriticalDevice { Disk, Other };
using CriticalErrorHook = std::function<CriticalAnswer(CriticalDevice device, int error_code)>;
void SetCriticalErrorHook(CriticalErrorHook hook);

// The disk's faults (QLT_DISK). A full disk takes no more bytes than `free_bytes` (-1: no
// limit but the host's); a read-only one opens no file for writing; a drive not ready fails the
// next file access with a critical error (code 2), once: a retry then finds it ready.
struct DiskState {
  pc::DiskMode mode = pc::DiskMode::Ok;
  int64_t free_bytes = -1;
  bool not_ready_pending = false;
  static DiskState For(pc::DiskMode mode);
};

// DOS critical-error code of a drive that is not ready.
inline constexpr int kDriveNotReady = 2;

// Opens a file by plain name in the current directory in binary mode ("rb", "wb", "ab", "r+b").
// A name with a path separator or ".." is refused (nullptr), as DOS names are plain. A missing
// file, a folder, a named pipe, a device or a socket (DOS opens only files; such a name never
// holds the program up), a read-only file opened for writing, a file the folder does not let us
// create or write (read-only, no room) fail plainly
// (nullptr); any other failure goes through the critical-error hook, retried while it says
// Retry. A file opened for writing is unbuffered, so a write that fails reports it at once.
std::FILE* OpenFile(const char* name, const char* mode);

// A file that exists and carries the read-only attribute (no write permission for its owner):
// DOS opens it for reading only, whoever runs the program.
bool ReadOnlyFile(const char* name);

// A name that stands for something other than a file: a folder, a named pipe, a device or a
// socket (through links).
bool SpecialFile(const char* name);

// A name that is a link to a file elsewhere (a host's arrangement: DOS has no links).
bool LinkedFile(const char* name);

// Something by that plain name is in the current directory (DOS's directory search finds it;
// nothing is opened, so no critical error is raised).
bool FileExists(const char* name);

// Writes count items of size bytes: the items written whole (fewer when the disk is full; the
// bytes of a part item may have been stored).
size_t WriteFile(std::FILE* file, const void* data, size_t size, size_t count);

// Renames and removes files by plain name; false when refused (a read-only disk refuses both).
// A file renamed over another takes the permissions of the one it replaces.
bool RenameFile(const char* from, const char* to);
bool RemoveFile(const char* name);

// Sets the length of a file opened for writing (as a DOS write of 0 bytes at that position does)
// and moves to its end: answers false when the disk refused.
bool SetFileSize(std::FILE* file, long size);

}  // namespace dos
