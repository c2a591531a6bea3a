// Fuzz target: the test machine's input script parser. Any text either parses or is refused
// with ScriptError; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const pc::Script script =
        pc::Script::Parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const pc::ScriptCommand& command : script.commands()) {
      if (command.keys_char.size() != command.keys_scan.size()) __builtin_trap();
      if (command.kind == pc::ScriptCommand::Kind::Wait && command.ms < 0) __builtin_trap();
    }
  } catch (const pc::ScriptError&) {}
  return 0;
}
