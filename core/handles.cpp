// The table of top-level handles, in the order they were set.
#include "core/handles.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace qlt {
namespace {

std::vector<std::pair<std::string, Handle>>& Table() {
  static std::vector<std::pair<std::string, Handle>> table;
  return table;
}

auto Find(std::string_view name) {
  return std::find_if(Table().begin(), Table().end(),
                      [name](const auto& entry) { return entry.first == name; });
}

}  // namespace

void SetHandle(std::string_view name, Handle handle) {
  auto it = Find(name);
  if (it != Table().end()) {
    it->second = handle;
  } else {
    Table().emplace_back(std::string(name), handle);
  }
}

Handle GetHandle(std::string_view name) {
  auto it = Find(name);
  return it != Table().end() ? it->second : Handle{};
}

void ClearHandles() { Table().clear(); }

void DestroyHandles() {
  // The table is taken first: a class's "DESTROY" may look handles up.
  std::vector<std::pair<std::string, Handle>> table;
  table.swap(Table());
  for (auto it = table.rbegin(); it != table.rend(); ++it) {
    if (it->second) it->second.Send(msg::kDestroy);
  }
}

}  // namespace qlt
