// The users' files a session starts with (whole, damaged, read-only or a folder in a file's
// place) and the check of what the program left of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modal_states.h"
#include "rng.h"

namespace monkey {

struct StoredFile {
  std::string name;        // QLT.CFG, USERn.CFG or USERn.PRG
  bool directory = false;  // a folder by the file's name
  bool read_only = false;  // mode 0444
  std::vector<uint8_t> bytes;
};

// The files for a session that starts at `start`. `corpus` is the folder of the loaders' fuzz
// corpora, whose settings files serve as whole ones.
std::vector<StoredFile> MakeStoredFiles(Rng& rng, Start start, const std::string& corpus);

// Lays the files into the (empty) working folder.
void LayFiles(const std::vector<StoredFile>& files, const std::string& folder);

// What is wrong with the folder after a run that began with `before`: a file lost or neither its
// old bytes nor a whole new version of its kind, a read-only file or a folder replaced, a file
// left behind that the program has no reason to write. Empty when all is well.
std::vector<std::string> CheckFolder(const std::vector<StoredFile>& before,
                                     const std::string& folder);

// How many of the users' files in the folder are new or differ from `before`.
int WrittenFiles(const std::vector<StoredFile>& before, const std::string& folder);

}  // namespace monkey
