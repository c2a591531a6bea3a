// Where the users' files are when no folder is named: the folder the launcher `qlt` runs QLT in.
#pragma once

#include <filesystem>
#include <string>

namespace qlt {

// $QLT_HOME when set, else $XDG_DATA_HOME/quaverlinthorp when XDG_DATA_HOME is absolute, else
// $HOME/.local/share/quaverlinthorp when HOME is absolute (a relative one is as unusable as a
// relative XDG_DATA_HOME). Empty, with the reason in `why`, when there is none.
std::filesystem::path DefaultDataFolder(std::string& why);

// ~/Quaverlinthorp, where builds from source kept the users' files before; the launcher copies its
// users into the data folder once. Empty when HOME is not absolute.
std::filesystem::path FormerDataFolder();

}  // namespace qlt
