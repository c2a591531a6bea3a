// The ten lines the "description" field shows for each exercise kind: a blank line of 54
// spaces, the kind's heading, a blank, the instructions, and (all but the interval identity
// exercise, whose instructions take seven lines) a closing blank. "\r\r\r" is drawn as the
// eighth notes of the replay button.
#pragma once

#include <cstdint>

#include "core/exercise_kind.h"

namespace qlt {

inline constexpr int16_t kDescriptionLines = 10;

// The kind's lines, ended by a null entry; static, so text fields may keep the reference.
const char* const* DescriptionLines(ExerciseKind kind);

}  // namespace qlt
