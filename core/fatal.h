// Ending the program on a fatal condition: out of memory, and the allocation that checks for it.
#pragma once

#include <cstddef>

namespace qlt {

// The program installs how a fatal end silences the sound hardware (the sound layer lies above
// this one).
using FatalSilenceProc = void (*)();
void SetFatalSilenceAction(FatalSilenceProc action);

// Closes the display, silences the sound, prints "\nERROR:  OUT OF MEMORY\n" and ends with 1.
[[noreturn]] void OutOfMemory();
// Allocates size bytes or ends the program through OutOfMemory. Free with FreeBlock.
void* MustAlloc(std::size_t size);
void FreeBlock(void* block);

}  // namespace qlt
