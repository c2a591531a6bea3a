// Fatal ends.
#include "core/fatal.h"

#include <cstdio>
#include <new>

#include "platform/graphics.h"
#include "platform/program_exit.h"

namespace qlt {
namespace {
FatalSilenceProc silenceAction = nullptr;
}  // namespace

void SetFatalSilenceAction(FatalSilenceProc action) { silenceAction = action; }


void OutOfMemory() {
  gfx::CloseGraph();
  if (silenceAction) silenceAction();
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
