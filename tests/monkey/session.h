// A random session: QLT's options, the machine settings, the users' files it starts with and
// its input script; written as one replayable script file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "stored_files.h"

namespace monkey {

struct Session {
  uint64_t seed = 0;
  std::string label;              // names its folder: "seed-N", a file's name
  std::string state;              // the modal state it starts from
  std::vector<std::string> args;  // QLT's options
  std::vector<std::pair<std::string, std::string>> env;  // QLT_VIDEO ...
  std::vector<StoredFile> files;
  bool help_pages = true;  // the help pages in the working folder
  std::vector<std::string> script;
};

// The session of a seed. `corpus`: the fuzz corpora folder. `state`: a state's name to start
// from, or empty for any.
Session MakeSession(uint64_t seed, const std::string& corpus, const std::string& state);

// The session as QLT's input script, with the rest in "#!" comment lines at its top:
//   #! args U B
//   #! env QLT_VIDEO=cga
//   #! nohelp                    (no help pages in the working folder)
//   #! file USER1.CFG [ro] HEX   ("-" for no bytes; or: #! folder USER1.PRG)
std::string SessionText(const Session& session);
// Reads a session back; throws std::runtime_error on a "#!" line it does not know.
Session ParseSession(const std::string& text);

}  // namespace monkey
