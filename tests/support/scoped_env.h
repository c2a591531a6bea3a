// An environment variable set (or, given nullptr, unset) for the life of the object; its old
// value, or its absence, comes back afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qlt::testing {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(name, value);
  }
  ~ScopedEnv() { Set(name_, old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  static void Set(const char* name, const char* value) {
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace qlt::testing
