// The data folder's rules, the same as the launcher's (packaging/qlt).
#include "records/data_folder.h"

#include <cstdlib>

namespace qlt {
namespace {

// The variable's value when it names an absolute path; empty otherwise.
std::filesystem::path AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

}  // namespace

std::filesystem::path DefaultDataFolder(std::string& why) {
  if (const char* home = std::getenv("QLT_HOME"); home != nullptr && home[0] != '\0') return home;
  if (const auto data = AbsoluteVariable("XDG_DATA_HOME"); !data.empty()) {
    return data / "quaverlinthorp";
  }
  if (const auto home = AbsoluteVariable("HOME"); !home.empty()) {
    return home / ".local" / "share" / "quaverlinthorp";
  }
  why = "neither XDG_DATA_HOME nor HOME names an absolute folder; no folder for the users' files";
  return {};
}

std::filesystem::path FormerDataFolder() {
  const auto home = AbsoluteVariable("HOME");
  return home.empty() ? home : home / "Quaverlinthorp";
}

}  // namespace qlt
