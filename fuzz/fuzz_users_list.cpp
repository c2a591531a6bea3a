// Fuzz target (libFuzzer): any bytes as the name file "QLT.CFG". Laying them over the user table
// reads at most 148 of them, and the list built from the table has at most six names, each 20
// characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "records/user_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qlt::UserNameTable table;
  qlt::LayNameFileOver(table, std::span<const uint8_t>(data, size));
  const auto list = qlt::BuildUserList(table);
  if (list.empty() || list.size() > 6) std::abort();
  for (const auto& entry : list) {
    if (entry.size() != 20) std::abort();
  }
  if (qlt::AddName(table, "Fuzz") >= 0 && table.UserCount() == 0) std::abort();
  return 0;
}
