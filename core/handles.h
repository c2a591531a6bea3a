// Process-wide handles of the top-level objects, reached by their names ("action", "config",
// "main menu", ...). Each handle pairs the instance with its class procedure.
#pragma once

#include <string_view>

#include "core/object.h"

namespace qlt {

struct Handle {
  ClassProc proc = nullptr;
  Object* instance = nullptr;
  explicit operator bool() const { return instance != nullptr; }
  // Sends a message to the handled object.
  template <class... A>
  Answer Send(std::string_view message, A&&... args) const {
    return qlt::Send(proc, message, instance, std::forward<A>(args)...);
  }
};

void SetHandle(std::string_view name, Handle handle);
// The handle of that name; an empty handle when no such object was created.
Handle GetHandle(std::string_view name);
void ClearHandles();
// Sends "DESTROY" to every handled object, the last created first, and empties the table: the
// memory a run's top-level objects held is given back when the program has ended.
void DestroyHandles();

}  // namespace qlt
