// The object protocol: every screen element is an instance driven by named messages sent to its
// class procedure. A message carries the target and an argument pack; the answer is 32 bits.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "core/message.h"

namespace qlt {

// The common instance header every instance begins with. It is polymorphic only so that an
// instance can be checked against the class a procedure expects (Target::As).
struct Object {
  virtual ~Object() = default;
  const char* name = nullptr;  // referenced, never copied: names are static strings
  int16_t x = 0;
  int16_t y = 0;
  int16_t w = 0;
  int16_t h = 0;
};

using ActionProc = int16_t (*)();
using ChoiceActionProc = int16_t (*)(int16_t);

// A message sent with arguments of the wrong kind or too few: a caller error.
class ProtocolError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A wrong-class instance: the ProtocolError naming the instance, its class and the one wanted.
[[noreturn]] void WrongClass(const Object& instance, const std::type_info& wanted);

// The instance as a T (that class or one derived from it); null stays null, an instance of
// another class is a ProtocolError naming it.
template <class T>
T* InstanceAs(Object* instance) {
  if (instance == nullptr) return nullptr;
  T* typed = dynamic_cast<T*>(instance);
  if (typed == nullptr) WrongClass(*instance, typeid(T));
  return typed;
}

// One argument: a 16-bit word, a text, a typed reference, or an action.
class Arg {
 public:
  Arg(int value) : value_(static_cast<int16_t>(value)) {}      // NOLINT: words pass as plain ints
  Arg(const char* text) : value_(text) {}                      // NOLINT
  Arg(char* text) : value_(static_cast<const char*>(text)) {}  // NOLINT
  Arg(ActionProc action) : value_(action) {}                   // NOLINT
  Arg(ChoiceActionProc action) : value_(action) {}             // NOLINT
  Arg(std::nullptr_t) : value_(Ref{}) {}                       // NOLINT: a null reference
  template <class T>
  Arg(T* ref) : value_(Ref{ref, &typeid(T)}) {}  // NOLINT

  int16_t Word() const;
  const char* Text() const;
  ActionProc Action() const;
  ChoiceActionProc ChoiceAction() const;
  // A reference of the type it was passed as (null passes as any type).
  template <class T>
  T* Reference() const {
    const Ref* ref = std::get_if<Ref>(&value_);
    if (ref == nullptr) throw ProtocolError("argument is not a reference");
    if (ref->pointer == nullptr) return nullptr;
    if constexpr (std::is_void_v<T>) return const_cast<void*>(ref->pointer);
    if (*ref->type != typeid(std::remove_const_t<T>) && *ref->type != typeid(T)) {
      throw ProtocolError(std::string("reference is a ") + ref->type->name());
    }
    return static_cast<T*>(const_cast<void*>(ref->pointer));
  }

 private:
  struct Ref {
    const void* pointer = nullptr;
    const std::type_info* type = &typeid(void);
  };
  std::variant<int16_t, const char*, Ref, ActionProc, ChoiceActionProc> value_;
};

// The message's own arguments, in the order the class defines.
class Args {
 public:
  Args() = default;
  Args(const Arg* items, size_t count) : items_(items), count_(count) {}

  size_t size() const { return count_; }
  const Arg& operator[](size_t i) const;
  int16_t Word(size_t i) const { return (*this)[i].Word(); }
  const char* Text(size_t i) const { return (*this)[i].Text(); }
  ActionProc Action(size_t i) const { return (*this)[i].Action(); }
  ChoiceActionProc ChoiceAction(size_t i) const { return (*this)[i].ChoiceAction(); }
  template <class T>
  T* Reference(size_t i) const {
    return (*this)[i].Reference<T>();
  }

 private:
  const Arg* items_ = nullptr;
  size_t count_ = 0;
};

// The target: the new object's name for "CREATE", the instance otherwise.
class Target {
 public:
  Target(const char* name) : name_(name) {}          // NOLINT
  Target(Object* instance) : instance_(instance) {}  // NOLINT
  template <class T>
  Target(T* instance) : instance_(static_cast<Object*>(instance)) {}  // NOLINT

  const char* name() const { return name_; }
  Object* instance() const { return instance_; }
  // The instance as the class a procedure handles (that class or one derived from it); any other
  // instance is a caller error, as a reference argument of the wrong type is.
  template <class T>
  T* As() const {
    if (instance_ == nullptr) throw ProtocolError("message sent without an instance");
    return InstanceAs<T>(instance_);
  }

 private:
  const char* name_ = nullptr;
  Object* instance_ = nullptr;
};

// One 32-bit answer; "CREATE" and "CLONE" answer the new instance.
class Answer {
 public:
  Answer(int32_t value = 0) : value_(value) {}                                            // NOLINT
  Answer(Object* instance) : value_(instance != nullptr ? 1 : 0), instance_(instance) {}  // NOLINT

  int32_t value() const { return value_; }
  // The 16-bit answer most messages give, as callers store it.
  int16_t word() const { return static_cast<int16_t>(value_); }
  Object* instance() const { return instance_; }
  // The new instance as the class it was made as (checked as Target::As checks), or nullptr.
  template <class T>
  T* As() const {
    return InstanceAs<T>(instance_);
  }
  bool operator==(int32_t other) const { return value_ == other; }

 private:
  int32_t value_ = 0;
  Object* instance_ = nullptr;
};

using ClassProc = Answer (*)(Message message, Target target, const Args& args);

// Sends a message: Send(PushButtonProc, msg::kShow, button) or
// Send(PushButtonProc, msg::kCreate, "name", 10, 20, 0, 0, "LABEL", scheme, action).
template <class... A>
Answer Send(ClassProc proc, Message message, Target target, A&&... args) {
  const std::array<Arg, sizeof...(A)> pack{Arg(std::forward<A>(args))...};
  return proc(message, target, Args(pack.data(), pack.size()));
}

// Allocates a zero-initialised instance; allocation failure ends the program (OutOfMemory).
template <class T>
T* NewInstance(const char* name) {
  T* instance = new T{};
  instance->name = name;
  return instance;
}

}  // namespace qlt
