// Fatal ends.
#include "core/fatal.h"

#include <cstdio>
#include <new>

#include "core/wiring.h"
#include "platform/graphics.h"
#include "platform/program_exit.h"

namespace qlt {

// Leaves by throwing pc::ProgramExit rather than returning, so MustAlloc needs no return value
// after calling it; stdout is flushed first so the message is out before unwinding starts.
void OutOfMemory() {
  gfx::CloseGraph();
  Wired(InstalledWiring().soundOff, "soundOff")();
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
