// Fatal ends.
#include "app/fatal.h"

#include <cstdio>
#include <new>

#include "app/sound_off.h"
#include "platform/graphics.h"
#include "platform/program_exit.h"

namespace qlt {

// Ends the program when memory runs out, closing graphics before printing. MustAlloc comes here on
// bad_alloc, so it never returns null; FreeBlock releases its blocks.
void OutOfMemory() {
  gfx::CloseGraph();
  SoundOff();
  std::fputs("\nERROR:  OUT OF MEMORY\n", stdout);
  std::fflush(stdout);
  throw pc::ProgramExit{1};
}

void* MustAlloc(std::size_t size) {
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void FreeBlock(void* block) { ::operator delete(block); }

}  // namespace qlt
