// The program's random generator: seeded once at start from the time of day, so a scripted run
// on the virtual clock repeats exactly.
#pragma once

#include <cstdint>

namespace qlt {

void SeedRandom(uint32_t seed);
// 0 .. 32767.
int Random();
// 0 .. n - 1 (0 when n <= 0).
int RandomBelow(int n);

}  // namespace qlt
