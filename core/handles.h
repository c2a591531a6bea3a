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
  // The instance as a T (its class or one derived from it), or nullptr for an empty handle; an
  // instance of another class is a ProtocolError naming it.
  template <class T>
  T* As() const {
    return InstanceAs<T>(instance);
  }
  // Sends a message to the handled object.
  template <class... A>
  Answer Send(Message message, A&&... args) const {
    return qlt::Send(proc, message, instance, std::forward<A>(args)...);
  }
};

void SetHandle(std::string_view name, Handle handle);
// The handle of that name; an empty handle when no such object was created.
Handle GetHandle(std::string_view name);
// The object of that name as a T, or nullptr when there is none; an object of another class is
// a ProtocolError naming it: Lookup<InputState>("action").
template <class T>
T* Lookup(std::string_view name) {
  return GetHandle(name).As<T>();
}
void ClearHandles();
// Sends "DESTROY" to every handled object, the last created first, and empties the table: the
// memory a run's top-level objects held is given back when the program has ended.
void DestroyHandles();

}  // namespace qlt
