// Stand-ins for the references an option set holds (two exercise set-ups, item labels, an
// identity answer), for the tests that copy, compare or store them.
#pragma once

#include <cstdint>

namespace qlt::testing {

inline void SetUpA() {}
inline void SetUpB() {}
inline int16_t AnswerMenu() { return 0; }
inline const char* const kLabels[] = {"x", nullptr};

}  // namespace qlt::testing
