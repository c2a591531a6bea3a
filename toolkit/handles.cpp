// The table of top-level handles.
#include "toolkit/handles.h"

#include <map>
#include <string>

namespace qlt {
namespace {

// Maps names to handles in one table built on first use; setting a name again replaces its handle,
// and an unknown name yields an empty Handle.
std::map<std::string, Handle, std::less<>>& Table() {
  static std::map<std::string, Handle, std::less<>> table;
  return table;
}

}  // namespace

void SetHandle(std::string_view name, Handle handle) { Table()[std::string(name)] = handle; }

Handle GetHandle(std::string_view name) {
  auto it = Table().find(name);
  return it != Table().end() ? it->second : Handle{};
}

void ClearHandles() { Table().clear(); }

}  // namespace qlt
