// Typed access to message arguments; a wrong kind is a caller error reported at once.
#include "core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace qlt {
namespace {

// Gives a readable class name for error texts. __cxa_demangle hands back a malloc'd buffer, hence
// the std::free deleter; if demangling fails, the raw type.name() is used.
std::string ClassName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace

// Object is polymorphic, so typeid(instance) gives the class the instance was really made as, not
// Object.
void WrongClass(const Object& instance, const std::type_info& wanted) {
  const char* name = instance.name != nullptr ? instance.name : "(unnamed)";
  throw ProtocolError(std::string("\"") + name + "\" is a " + ClassName(typeid(instance)) +
                      ", not a " + ClassName(wanted));
}

int16_t Arg::Word() const {
  if (const int16_t* word = std::get_if<int16_t>(&value_)) return *word;
  throw ProtocolError("argument is not a word");
}

const char* Arg::Text() const {
  if (const char* const* text = std::get_if<const char*>(&value_)) return *text;
  // A nullptr argument is stored as an empty Ref, not as a text, so it is accepted here as a null
  // text; a Ref that points to something still throws. Action and ChoiceAction treat null the same
  // way.
  if (const Ref* ref = std::get_if<Ref>(&value_); ref != nullptr && ref->pointer == nullptr) {
    return nullptr;
  }
  throw ProtocolError("argument is not a text");
}

ActionProc Arg::Action() const {
  if (const ActionProc* action = std::get_if<ActionProc>(&value_)) return *action;
  if (const Ref* ref = std::get_if<Ref>(&value_); ref != nullptr && ref->pointer == nullptr) {
    return nullptr;
  }
  throw ProtocolError("argument is not an action");
}

ChoiceActionProc Arg::ChoiceAction() const {
  if (const ChoiceActionProc* action = std::get_if<ChoiceActionProc>(&value_)) return *action;
  if (const Ref* ref = std::get_if<Ref>(&value_); ref != nullptr && ref->pointer == nullptr) {
    return nullptr;
  }
  throw ProtocolError("argument is not a choice action");
}

const Arg& Args::operator[](size_t i) const {
  // Indexes start at 0: reading [2] of a two-argument message reports 2 arguments, wanted 3.
  if (i >= count_) {
    throw ProtocolError("message has " + std::to_string(count_) + " arguments, wanted " +
                        std::to_string(i + 1));
  }
  return items_[i];
}

}  // namespace qlt
