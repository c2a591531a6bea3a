// A linear congruential generator with 15-bit results, the classic C library's.
#include "core/random.h"

namespace qlt {
namespace {
uint32_t g_state = 1;
}

void SeedRandom(uint32_t seed) { g_state = seed; }

int Random() {
  g_state = g_state * 1103515245u + 12345u;
  return static_cast<int>((g_state / 65536u) % 32768u);
}

int RandomBelow(int n) { return n <= 0 ? 0 : Random() % n; }

}  // namespace qlt
