// Text tables.
#include "toolkit/text_table.h"

namespace qlt {

int16_t CountLines(TextTable lines) {
  int16_t count = 0;
  while (lines != nullptr && lines[count] != nullptr) ++count;
  return count;
}

}  // namespace qlt
