// Ending the program on a fatal condition: out of memory, and the allocation that checks for it.
#pragma once

#include <cstddef>

namespace qlt {

// Closes the display, silences the sound (the wired soundOff), prints "\nERROR:  OUT OF MEMORY\n"
// and ends with 1.
[[noreturn]] void OutOfMemory();
// Allocates size bytes or ends the program through OutOfMemory. Free with FreeBlock.
void* MustAlloc(std::size_t size);
void FreeBlock(void* block);

}  // namespace qlt
