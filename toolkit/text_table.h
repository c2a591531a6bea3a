// Text tables: arrays of line references ended by a null entry, all lines one length (callers
// pad with spaces), as text panels and boxes show them.
#pragma once

#include <cstdint>

namespace qlt {

// Passed to "CREATE" and "UPDATE" as a reference: a `const char* const*` or `const char**`.
using TextTable = const char* const*;

// Lines before the null entry (0 for a null table).
int16_t CountLines(TextTable lines);

}  // namespace qlt
