// The sixteen exercise kinds in Exercises-menu order; the number is also written into the
// progress file. Kinds 0-8 are played back, 9-15 are named from an answer menu.
#pragma once

#include <cstdint>

namespace qlt {

enum class ExerciseKind : int16_t {
  SingleNote = 0,
  Melody = 1,
  Interval = 2,
  Triad = 3,
  Seventh = 4,
  Ninth = 5,
  Eleventh = 6,
  Thirteenth = 7,
  Scale = 8,
  IntervalIdentity = 9,
  TriadIdentity = 10,
  SeventhIdentity = 11,
  NinthIdentity = 12,
  EleventhIdentity = 13,
  ThirteenthIdentity = 14,
  ScaleIdentity = 15,
};

inline constexpr int kExerciseKindCount = 16;

// Identity exercises: the user names what was played.
constexpr bool IsIdentityKind(ExerciseKind kind) {
  return static_cast<int16_t>(kind) >= static_cast<int16_t>(ExerciseKind::IntervalIdentity);
}

}  // namespace qlt
